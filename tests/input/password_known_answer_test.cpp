// Known answers of the password hash and the stored digests, written out as
// bytes. They were computed apart from this code, with the reference Argon2
// command (Debian's argon2 package):
//
//   printf '%s' 'SECRET12' | argon2 'ZYM Menu passwd1' -id -t 2 -m 15 -p 1 -l 16 -r
//
// Every stored password on every drive depends on these bytes: a change of
// the salt, the limits or the algorithm shows here first.
#include <gtest/gtest.h>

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

std::string Bytes(std::initializer_list<unsigned char> bytes) {
  return std::string(bytes.begin(), bytes.end());
}

TEST(PasswordHash, GivesTheKnownAnswers) {
  const KnownHash cases[] = {
      {"letters and digits", "SECRET12",
       Bytes({0x89, 0x1f, 0xfc, 0x04, 0x71, 0xdd, 0x3b, 0xfb,
              0x85, 0x16, 0xad, 0x04, 0x78, 0x91, 0x4c, 0x4a})},
      {"eight blanks", std::string(8, ' '),
       Bytes({0xd6, 0x1b, 0xbb, 0xe5, 0xc2, 0x52, 0x71, 0x72,
              0xc5, 0x1c, 0x5a, 0xbc, 0x44, 0xaa, 0x90, 0xb2})},
      {"a code page 437 letter", std::string("GR\x81N    "),
       Bytes({0x6d, 0x95, 0x4a, 0x6b, 0x7c, 0x09, 0x0c, 0x63,
              0x72, 0xb8, 0x7b, 0x60, 0x32, 0xff, 0x16, 0xa6})},
  };
  for (const KnownHash& c : cases) {
    std::string hash;
    ASSERT_EQ(machine::HashPassword(c.password, &hash), machine::kOk) << c.label;
    EXPECT_EQ(hash, c.hash) << c.label;
  }
}

TEST(PasswordDigest, IsTheKnownHashsFirstSevenBytesAndTheMark) {
  // Typed in small letters: the digest is of the upper-cased text.
  EXPECT_EQ(PasswordDigest("secret12"),
            Bytes({0x89, 0x1f, 0xfc, 0x04, 0x71, 0xdd, 0x3b, '\r'}));
  EXPECT_EQ(PasswordDigest("Tango 42"),
            Bytes({0x5e, 0xbf, 0x07, 0x36, 0x5b, 0xb3, 0x90, '\r'}));
}

TEST(EarlierPasswordDigest, IsTheKnownHashsFirstEightBytes) {
  EXPECT_EQ(EarlierPasswordDigest("Secret12"),
            Bytes({0x89, 0x1f, 0xfc, 0x04, 0x71, 0xdd, 0x3b, 0xfb}));
}

TEST(PasswordMatches, TheKnownDigestOpensForItsPasswordOnly) {
  const std::string stored = Bytes({0x89, 0x1f, 0xfc, 0x04, 0x71, 0xdd, 0x3b, '\r'});
  EXPECT_TRUE(PasswordMatches("SECRET12", stored));
  EXPECT_TRUE(PasswordMatches("secret12", stored));
  EXPECT_FALSE(PasswordMatches("SECRET13", stored));
}

}  // namespace
}  // namespace zym
