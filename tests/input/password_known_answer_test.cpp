// Known answers of the password hash and the stored digests, written out as
// bytes. They were computed apart from this code, with the reference Argon2
// command (Debian's argon2 package):
//
//   printf '%s' 'SECRET12' | argon2 'ZYM Menu passwd1' -id -t 2 -m 15 -p 1 -l 16 -r
//
// Every stored password on every drive depends on these bytes: a change of
// the salt, the limits or the algorithm shows here first.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "input/Passwords.h"
#include "platform/Machine.h"

namespace zym {
namespace {

struct KnownHash {
  const char* label;
  std::string password;
  std::string hash;
};

// Bytes written as escapes: `n` of them, zeros and all.
std::string Bytes(const char* escaped, std::size_t n) { return std::string(escaped, n); }

TEST(PasswordHash, GivesTheKnownAnswers) {
  const KnownHash cases[] = {
      {"letters and digits", "SECRET12",
       Bytes("\x89\x1f\xfc\x04\x71\xdd\x3b\xfb\x85\x16\xad\x04\x78\x91\x4c\x4a", 16)},
      {"eight blanks", std::string(8, ' '),
       Bytes("\xd6\x1b\xbb\xe5\xc2\x52\x71\x72\xc5\x1c\x5a\xbc\x44\xaa\x90\xb2", 16)},
      {"a code page 437 letter", "GR\x81N    ",
       Bytes("\x6d\x95\x4a\x6b\x7c\x09\x0c\x63\x72\xb8\x7b\x60\x32\xff\x16\xa6", 16)},
  };
  for (const KnownHash& c : cases) {
    std::string hash;
    ASSERT_EQ(machine::HashPassword(c.password, &hash), machine::kOk) << c.label;
    EXPECT_EQ(hash, c.hash) << c.label;
  }
}

TEST(PasswordDigest, IsTheKnownHashsFirstSevenBytesAndTheMark) {
  // Typed in small letters: the digest is of the upper-cased text.
  EXPECT_EQ(PasswordDigest("secret12"), Bytes("\x89\x1f\xfc\x04\x71\xdd\x3b"
                                              "\r",
                                              8));
  EXPECT_EQ(PasswordDigest("Tango 42"), Bytes("\x5e\xbf\x07\x36\x5b\xb3\x90"
                                              "\r",
                                              8));
}

// The hash's first eight bytes without the mark are no digest: they are a
// password kept in clear form, opened by typing those bytes, not SECRET12.
TEST(PasswordMatches, TheKnownHashsFirstEightBytesAreClearText) {
  const std::string stored = Bytes("\x89\x1f\xfc\x04\x71\xdd\x3b\xfb", 8);
  EXPECT_FALSE(PasswordMatches("SECRET12", stored));
  EXPECT_TRUE(PasswordMatches(stored, stored));
}

TEST(PasswordMatches, TheKnownDigestOpensForItsPasswordOnly) {
  const std::string stored = Bytes(
      "\x89\x1f\xfc\x04\x71\xdd\x3b"
      "\r",
      8);
  EXPECT_TRUE(PasswordMatches("SECRET12", stored));
  EXPECT_TRUE(PasswordMatches("secret12", stored));
  EXPECT_FALSE(PasswordMatches("SECRET13", stored));
}

}  // namespace
}  // namespace zym
