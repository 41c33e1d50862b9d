// Stored password fields: salted yescrypt hashes, with the clear-text fields
// of older staff files still matching exactly.
#include <gtest/gtest.h>

#include "datafiles/passwords.h"

namespace wv {
namespace {

TEST(PasswordTest, SameTextGivesDifferentHashesThatBothMatch) {
  const std::string a = MakeStoredPassword("secret8");
  const std::string b = MakeStoredPassword("secret8");
  EXPECT_NE(a, b);
  for (const std::string& stored : {a, b}) {
    EXPECT_TRUE(IsHashedPassword(stored)) << stored;
    EXPECT_EQ(stored.rfind("$y$", 0), 0u) << stored;
    EXPECT_EQ(stored.find_first_of(",\" \r\n"), std::string::npos) << stored;
    EXPECT_TRUE(PasswordMatches("secret8", stored));
    EXPECT_FALSE(PasswordMatches("Secret8", stored));
    EXPECT_FALSE(PasswordMatches("secret", stored));
    EXPECT_FALSE(PasswordMatches("", stored));
    EXPECT_FALSE(PasswordMatches(stored, stored));
  }
}

TEST(PasswordTest, ChineseTextIsHashedAndMatches) {
  const std::string stored = MakeStoredPassword("仓库管理");
  EXPECT_TRUE(IsHashedPassword(stored));
  EXPECT_TRUE(PasswordMatches("仓库管理", stored));
  EXPECT_FALSE(PasswordMatches("仓库", stored));
}

TEST(PasswordTest, ClearTextFieldsMatchExactly) {
  const struct {
    std::string typed, stored;
    bool matches;
  } cases[] = {
      {"abc", "abc", true},       {"ABC", "abc", false},   {"abc ", "abc", false}, {"ab", "abc", false},
      {"", "", true},             {"x", "", false},        {"", "abc", false},     {"8", "8", true},
      {"$y$j9T$abc", "$y$j9T$abc", true},                  // looks like a hash, is not complete
      {"$y$", "$y$", true},       {"$y", "$y$", false},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(IsHashedPassword(c.stored)) << c.stored;
    EXPECT_EQ(PasswordMatches(c.typed, c.stored), c.matches) << c.typed << " / " << c.stored;
  }
}

TEST(PasswordTest, OnlyACompleteHashIsTheHashedForm) {
  const std::string good = MakeStoredPassword("pw");
  ASSERT_TRUE(IsHashedPassword(good));
  const size_t lastDollar = good.rfind('$');
  const std::string notHashes[] = {
      "",
      "$y$",
      good.substr(0, lastDollar),              // no digest
      good.substr(0, good.size() - 1),         // digest one character short
      good + "A",                              // one too long
      "$1$" + good.substr(3),                  // a scheme this system does not use
      good.substr(0, lastDollar + 1) + std::string(43, '!'),
      // The layout of a hash, but parameters or a salt that do not parse.
      "$y$zzz" + good.substr(good.find('$', 3)),
      good.substr(0, good.find('$', 3) + 1) + "U" + good.substr(lastDollar),
  };
  for (const std::string& s : notHashes) {
    EXPECT_FALSE(IsHashedPassword(s)) << s;
    EXPECT_TRUE(PasswordMatches(s, s)) << s;  // compared as clear text
    EXPECT_FALSE(PasswordMatches("pw", s)) << s;
  }
}

TEST(PasswordTest, EmptyTextStoresTheEmptyField) {
  EXPECT_EQ(MakeStoredPassword(""), "");
  EXPECT_TRUE(PasswordMatches("", MakeStoredPassword("")));
  EXPECT_FALSE(PasswordMatches("a", MakeStoredPassword("")));
}

// How long the check takes over a hundred employees is timed in make bench.
TEST(PasswordTest, AWrongTextMatchesNoneOfAHundredHashedEmployees) {
  std::vector<std::string> staff;
  for (int i = 0; i < 100; ++i) staff.push_back(MakeStoredPassword("pw" + std::to_string(i)));
  int hits = 0;
  for (const std::string& stored : staff) hits += PasswordMatches("wrong", stored) ? 1 : 0;
  EXPECT_EQ(hits, 0);
  EXPECT_TRUE(PasswordMatches("pw99", staff.back()));
  EXPECT_FALSE(PasswordMatches("pw99", staff.front()));
}

}  // namespace
}  // namespace wv
