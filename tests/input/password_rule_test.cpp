// The stored form of passwords and the comparison rule, as pure tables.
#include <gtest/gtest.h>

#include <string>

#include "input/Passwords.h"

namespace zym {
namespace {

// Calls the password functions directly, with no screen, keys or drive. PasswordDigest makes the 8
// byte values, StoredFormOf sorts a stored value into digest, clear text or unmatchable, and
// PasswordMatches puts typed text against one. The three have to agree: what PasswordDigest
// returns must be judged a digest and must open for the text it was made from. Typed texts are
// mostly padded to 8 bytes with blanks, because the blanks count in the comparison.
const std::string kBlanks(8, ' ');

TEST(PasswordDigest, IsEightBytesAndNeverTheTypedText) {
  for (const std::string& typed : {std::string("SECRET12"), std::string("secret12"), kBlanks,
                                   std::string("A       "), std::string(8, '\0')}) {
    // Eight blanks are judged clear text in the StoredFormOf table below, so a digest that came
    // out blank would lose its form. The typed text must not come back either, not even for eight
    // zero bytes.
    std::string digest = PasswordDigest(typed);
    EXPECT_EQ(digest.size(), 8u);
    EXPECT_NE(digest, typed);
    EXPECT_NE(digest, kBlanks);
  }
}

// Nothing random may enter the digest: a stored value could then no longer match when its password
// is typed again.
TEST(PasswordDigest, IsTheSameOnEveryCall) {
  EXPECT_EQ(PasswordDigest("Tango 42"), PasswordDigest("Tango 42"));
}

TEST(PasswordDigest, FoldsOnlyTheLettersAToZ) {
  EXPECT_EQ(PasswordDigest("MiXeD ab"), PasswordDigest("MIXED AB"));
  EXPECT_EQ(PasswordDigest("mixed ab"), PasswordDigest("MIXED AB"));
  // Code page 437: 0x81 is u with diaeresis, 0x9A its capital.
  EXPECT_NE(PasswordDigest("gr\x81n    "), PasswordDigest("GR\x9AN    "));
  // The two texts differ in their last character only, so a digest that left out position 8 would
  // fail here.
  EXPECT_NE(PasswordDigest("SECRET12"), PasswordDigest("SECRET13"));
}

struct MatchCase {
  const char* what;
  std::string typed;
  std::string stored;
  bool equal;
};

class PasswordMatchesTable : public testing::TestWithParam<MatchCase> {};

// The suite has no name function, so gtest numbers its rows. `what` in the failure message tells
// which row broke.
TEST_P(PasswordMatchesTable, FollowsTheComparisonRule) {
  const MatchCase& c = GetParam();
  EXPECT_EQ(PasswordMatches(c.typed, c.stored), c.equal) << c.what;
}

// Folding applies to the typed and the stored side alike: "secret12" opens "SeCrEt12", while 0x9A
// does not open 0x81. A literal is split after an escape such as "\x81" when a hex digit follows,
// since the "b" of "bung" would otherwise be read as part of the escape. Rows with a zero byte
// pass the length 8, because a plain literal would end at the zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordMatchesTable,
    testing::Values(
        MatchCase{"digest, same case", "Secret12", PasswordDigest("Secret12"), true},
        MatchCase{"digest, typed in capitals", "SECRET12", PasswordDigest("Secret12"), true},
        MatchCase{"digest, typed in small letters", "secret12", PasswordDigest("Secret12"), true},
        MatchCase{"digest, other text", "Secret13", PasswordDigest("Secret12"), false},
        MatchCase{"digest of blanks, Enter at once", kBlanks, PasswordDigest(kBlanks), true},
        MatchCase{"digest of blanks, something typed", "x       ", PasswordDigest(kBlanks), false},
        MatchCase{"digest, accented letter same case", "gr\x81n    ", PasswordDigest("gr\x81n    "),
                  true},
        MatchCase{"digest, accented letter other case", "GR\x9AN    ",
                  PasswordDigest("gr\x81n    "), false},
        MatchCase{"clear form, same case", "Secret12", "Secret12", true},
        MatchCase{"clear form, typed in capitals", "SECRET12", "Secret12", true},
        MatchCase{"clear form, typed in small letters", "secret12", "SeCrEt12", true},
        // Clear form holds any bytes: code page 437 0x90 is E acute.
        MatchCase{"clear form, accented letter", "CAF\x90    ", "CAF\x90    ", true},
        MatchCase{"clear form, accented letter, rest in small letters", "caf\x90    ",
                  "CAF\x90    ", true},
        MatchCase{"clear form, Escape first",
                  "\x1b"
                  "bc     ",
                  "\x1b"
                  "BC     ",
                  true},
        MatchCase{"clear form, Escape missing", "bc      ",
                  "\x1b"
                  "BC     ",
                  false},
        MatchCase{"clear form, zero byte of F1", std::string("ab\0     ", 8),
                  std::string("AB\0     ", 8), true},
        MatchCase{"clear form, not ASCII, other case of a-z",
                  "\x81"
                  "bung   ",
                  "\x81"
                  "BUNG   ",
                  true},
        MatchCase{"clear form, accented other case",
                  "\x9A"
                  "bung   ",
                  "\x81"
                  "bung   ",
                  false},
        MatchCase{"clear form, trailing blanks count", "abc     ", "abc    x", false},
        MatchCase{"clear form of blanks", kBlanks, kBlanks, true},
        MatchCase{"empty stored never matches", kBlanks, "", false},
        MatchCase{"empty stored, something typed", "abc     ", "", false},
        MatchCase{"short stored never matches", "abc     ", "abc", false},
        MatchCase{"short stored, typed the same", "abc", "abc", false},
        MatchCase{"longer stored never matches", "abcdefgh", "abcdefghi", false}));

// A digest may hold any byte; the rule compares all 8 of them.
TEST(PasswordMatches, DigestsWithAnyBytesCompareWhole) {
  std::string digest = PasswordDigest("Secret12");
  std::string changed = digest;
  // Index 7 holds the mark, so the flipped bit turns 0x0D into 0x0C. The value is then clear text
  // that differs from "Secret12". Cut to 7 bytes, it has no form that can match.
  changed[7] = static_cast<char>(changed[7] ^ 1);
  EXPECT_FALSE(PasswordMatches("Secret12", changed));
  EXPECT_FALSE(PasswordMatches("Secret12", digest.substr(0, 7)));
}

// Enter ends an entry field and is not stored, so a carriage return in the last byte tells a
// digest from typed text.
TEST(PasswordDigest, CarriesTheMarkNoTypedTextCanHold) {
  for (const std::string& typed :
       {std::string("SECRET12"), kBlanks, std::string("\x1b\x7f\0abcde", 8)}) {
    std::string digest = PasswordDigest(typed);
    EXPECT_EQ(digest[kDigestMarkIndex], '\r');
    EXPECT_EQ(StoredFormOf(digest), StoredForm::Digest);
  }
}

// Length is judged before the mark: "abc\r" ends in the mark but has 4 bytes and is unmatchable.
// With 8 bytes only the last one decides, so the readable "ABCDEFG\r" is a digest.
TEST(StoredFormOf, JudgesAStoredValueByItsBytesAlone) {
  struct Case {
    std::string stored;
    StoredForm form;
  } cases[] = {
      {"abc\r", StoredForm::Unmatchable},  // not 8 bytes
      {"", StoredForm::Unmatchable},
      {"abcdefghi", StoredForm::Unmatchable},
      {std::string("\x81\0\x13xyz!\r", 8), StoredForm::Digest},
      {"ABCDEFG\r", StoredForm::Digest},
      {"ABCD\rFGH", StoredForm::ClearText},  // the mark elsewhere
      {"abc \x81   ", StoredForm::ClearText},
      {"abc\x7f    ", StoredForm::ClearText},
      {"\x1b"
       "BC     ",
       StoredForm::ClearText},
      {"abc     ", StoredForm::ClearText},
      {"~!Ab 9{}", StoredForm::ClearText},
      {kBlanks, StoredForm::ClearText},
  };
  for (const Case& c : cases) EXPECT_EQ(StoredFormOf(c.stored), c.form) << c.stored;
}

// Anyone who can read a group file sees its digests: typing those bytes
// must not open the guard, while the password itself still does.
TEST(PasswordMatches, TypingTheStoredDigestIsNeverAccepted) {
  for (const std::string& password :
       {std::string("SECRET12"), std::string("Tango 42"), std::string("abc     "), kBlanks}) {
    std::string digest = PasswordDigest(password);
    // Shows that the digest does open for its password, so the refusal below is not that of a
    // value which opens for nothing. A plain comparison of bytes would accept the second call, as
    // both arguments are equal.
    EXPECT_TRUE(PasswordMatches(password, digest)) << password;
    EXPECT_FALSE(PasswordMatches(digest, digest)) << password;
  }
}

}  // namespace
}  // namespace zym
