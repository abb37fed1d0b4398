// docs/zymsim.md and docs/man/zymsim.1 are written by hand: every name the
// one lists (the first word of each table row's or tagged paragraph's
// terms) must be in the other, so that neither falls behind.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string ReadSource(const std::string& path) {
  std::ifstream in(std::string(ZYM_SOURCE_DIR) + "/" + path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

void ReplaceAll(std::string* text, const std::string& from, const std::string& to) {
  for (std::size_t at = text->find(from); at != std::string::npos;
       at = text->find(from, at + to.size()))
    text->replace(at, from.size(), to);
}

// The man page's text as it reads: dashes, backslashes and quotes
// unescaped, font changes gone.
std::string Unescaped(std::string troff) {
  for (const char* font : {"\\fB", "\\fI", "\\fR", "\\fP"}) ReplaceAll(&troff, font, "");
  ReplaceAll(&troff, "\\-", "-");
  ReplaceAll(&troff, "\\e", "\\");
  ReplaceAll(&troff, "\\(dq", "\"");
  return troff;
}

// The text of the page's lines, without the requests that start them
// (".BI", ".TP").
std::string WithoutRequests(const std::string& troff) {
  std::istringstream lines(troff);
  std::string out;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] == '.') {
      std::size_t space = line.find(' ');
      line = space == std::string::npos ? "" : line.substr(space + 1);
    }
    out += line + "\n";
  }
  return out;
}

// The same without blanks and quotes: a name the man page sets in two
// fonts ("NAME .png") reads as one ("NAME.png").
std::string Squeezed(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' && c != '"' && c != '\t') out += c;
  return out;
}

bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

// `word` stands in `text` as a word of its own ("-h" is not in "--help").
bool HasWord(const std::string& text, const std::string& word) {
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    bool startsWord = at == 0 || (!IsNameCharacter(text[at - 1]) && text[at - 1] != '.');
    std::size_t after = at + word.size();
    if (startsWord && (after == text.size() || !IsNameCharacter(text[after]))) return true;
  }
  return false;
}

bool IsName(const std::string& word) {
  static const std::regex name("-{0,2}[A-Za-z][A-Za-z0-9.\\-]*");
  return std::regex_match(word, name);
}

// The first word of every `code` span in the first cell of each table
// row of the page.
std::set<std::string> MarkdownTerms(const std::string& page) {
  std::set<std::string> terms;
  std::istringstream lines(page);
  static const std::regex code("`([^`]+)`");
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("| `", 0) != 0) continue;
    std::string cell = line.substr(1, line.find(" | ", 1));
    for (std::sregex_iterator m(cell.begin(), cell.end(), code), end; m != end; ++m) {
      std::string span = (*m)[1];
      terms.insert(span.substr(0, span.find(' ')));
    }
  }
  return terms;
}

// The names in the tag of each tagged paragraph (.TP) of the man page,
// up to an "=" that starts the values.
std::set<std::string> ManTerms(const std::string& troff) {
  std::set<std::string> terms;
  std::istringstream lines(troff);
  bool tag = false;
  for (std::string line; std::getline(lines, line);) {
    if (tag) {
      std::string text = Unescaped(line.substr(line.find(' ') + 1));
      ReplaceAll(&text, "\"", " ");
      ReplaceAll(&text, ",", " ");
      std::istringstream words(text);
      for (std::string word; words >> word && word != "=";)
        if (IsName(word)) terms.insert(word);
    }
    tag = line == ".TP";
  }
  return terms;
}

TEST(ZymsimDocs, TheManPageNamesEveryTermOfThePage) {
  std::string man = Unescaped(WithoutRequests(ReadSource("docs/man/zymsim.1")));
  std::set<std::string> terms = MarkdownTerms(ReadSource("docs/zymsim.md"));
  EXPECT_GT(terms.size(), 30u) << "the page's tables were not read";
  for (const std::string& term : terms)
    EXPECT_TRUE(HasWord(man, term) || HasWord(Squeezed(man), Squeezed(term)))
        << term << " is not in zymsim.1";
}

TEST(ZymsimDocs, ThePageNamesEveryTermOfTheManPage) {
  std::string page = ReadSource("docs/zymsim.md");
  std::set<std::string> terms = ManTerms(ReadSource("docs/man/zymsim.1"));
  EXPECT_GT(terms.size(), 30u) << "the man page's tags were not read";
  for (const std::string& term : terms)
    EXPECT_TRUE(HasWord(page, term)) << term << " is not in zymsim.md";
}

}  // namespace
