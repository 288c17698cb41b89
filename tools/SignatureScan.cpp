// Signature scanning: one declaration a line, split at its first "(" and last ")".
#include "tools/SignatureScan.h"

#include <cctype>
#include <sstream>

namespace SignatureScan {

namespace {

// Turns the declarations inside one namespace of a header text into one-line forwarders. Scan
// walks the text line by line and, between the header line and the closing brace, passes lines
// that are not comments to ParseOperation, whose Signature then goes to Forward. SplitParams,
// ArgName and LastWord do the text cutting for them. The matching is purely textual, so a
// declaration has to stand complete on one line to be found. No state outlives a call.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The last identifier of s ("T*" gives T, "std::vector<T*>" gives T).
std::string LastWord(std::string_view s) {
  size_t end = s.size();
  while (end > 0 && !IsWordChar(s[end - 1])) --end;
  size_t begin = end;
  while (begin > 0 && IsWordChar(s[begin - 1])) --begin;
  return std::string(s.substr(begin, end - begin));
}

// "<T, U>" for "template <class T, class U>".
std::string TemplateArgs(std::string_view templ) {
  size_t open = templ.find('<'), close = templ.rfind('>');
  // An empty templ has no brackets and gives "", so Forward can append the result for plain
  // operations too.
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return "";
  std::string args;
  for (const std::string& p : SplitParams(templ.substr(open + 1, close - open - 1)))
    args += (args.empty() ? "" : ", ") + LastWord(p);
  return "<" + args + ">";
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

}  // namespace

std::string Trim(std::string_view s) {
  // The casts to unsigned char matter: isspace is undefined for a negative char, which non-ASCII
  // text can hold.
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

std::vector<std::string> SplitParams(std::string_view text) {
  std::vector<std::string> out;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    // The loop runs one step past the end and sees a made-up comma there, which flushes the last
    // parameter.
    char c = i < text.size() ? text[i] : ',';
    if (c == '<' || c == '(' || c == '[' || c == '{') ++depth;
    if (c == '>' || c == ')' || c == ']' || c == '}') --depth;
    // In "std::map<int, int>& m, float x" the first comma is met at depth 1 and skipped, the
    // second at depth 0 and split on.
    if (c == ',' && depth <= 0) {
      std::string p = Trim(text.substr(start, i - start));
      // Blank pieces are dropped, so "" gives an empty list; ParseOperation relies on this to
      // reject "()".
      if (!p.empty()) out.push_back(p);
      start = i + 1;
    }
  }
  return out;
}

std::string ArgName(std::string_view param) {
  int depth = 0;
  for (size_t i = 0; i < param.size(); ++i) {
    char c = param[i];
    if (c == '<' || c == '(' || c == '[' || c == '{') ++depth;
    if (c == '>' || c == ')' || c == ']' || c == '}') --depth;
    // Without this cut "int n = 3" would give 3; the last word before the "=" is n.
    if (c == '=' && depth == 0) return LastWord(param.substr(0, i));
  }
  return LastWord(param);
}

std::optional<Signature> ParseOperation(std::string_view rawLine) {
  std::string line = Trim(rawLine);
  // The size test must come first: size() - 2 would wrap round on a shorter line and substr would
  // throw.
  if (line.size() < 2 || line.substr(line.size() - 2) != ");" || StartsWith(line, "//") || StartsWith(line, "#"))
    return std::nullopt;
  size_t open = line.find('('), close = line.rfind(')');
  if (open == std::string::npos || close < open) return std::nullopt;
  std::string head = Trim(std::string_view(line).substr(0, open));
  Signature sig;
  sig.name = LastWord(head);
  if (sig.name.empty() || head.size() < sig.name.size()) return std::nullopt;
  // The name is the tail of head, so "template <class T> T* Gc" leaves "template <class T> T*",
  // which the next step splits into templ and result.
  std::string before = Trim(std::string_view(head).substr(0, head.size() - sig.name.size()));
  if (StartsWith(before, "template")) {
    size_t end = before.find('>');
    sig.templ = Trim(std::string_view(before).substr(0, end + 1));
    before = Trim(std::string_view(before).substr(end + 1));
  }
  sig.result = before;
  sig.params = SplitParams(std::string_view(line).substr(open + 1, close - open - 1));
  // Forward depends on this: params[0], the receiver, exists in each signature returned.
  if (sig.result.empty() || sig.params.empty()) return std::nullopt;
  return sig;
}

std::string Forward(const Signature& sig, const Forwarding& how) {
  std::string params = how.receiver, args = how.target;
  // Starts at 1 because the old receiver is replaced by how.receiver in the parameters and by
  // how.target in the call.
  for (size_t i = 1; i < sig.params.size(); ++i) {
    params += ", " + sig.params[i];
    args += ", " + ArgName(sig.params[i]);
  }
  // A function template may be defined in several translation units without inline, so only plain
  // forwarders get the word.
  std::string lead = sig.templ.empty() ? (how.declareOnly ? "" : "inline ") : sig.templ + " ";
  std::string decl = lead + sig.result + " " + how.prefix + sig.name + "(" + params + ")";
  if (how.declareOnly) return decl + ";";
  // The template arguments are passed on explicitly, since a T used only in the result cannot be
  // deduced. With target "Go(a)" and family "ExtensionEntity", Gc is called as
  // ExtensionEntity::Gc<T>(Go(a)).
  std::string call = how.family + "::" + sig.name + TemplateArgs(sig.templ) + "(" + args + ");";
  return decl + " { " + (sig.result == "void" ? "" : "return ") + call + " }";
}

std::string Scan(std::string_view text, std::string_view header, const Forwarding& how) {
  std::istringstream in{std::string(text)};
  std::string out, raw;
  bool inFamily = false;
  while (std::getline(in, raw)) {
    std::string line = Trim(raw);
    if (!inFamily) {
      inFamily = line == header;
      continue;
    }
    // The line is already trimmed, so an indented brace closes the family as well; a body spread
    // over several lines would end the scan of it early.
    if (StartsWith(line, "}")) {  // the family's namespace closes
      inFamily = false;
      continue;
    }
    // Tested before the plain comment case, which would match a heading too and lose the blank
    // line.
    if (StartsWith(line, "// ###")) {
      out += "\n" + line + "\n";
    } else if (StartsWith(line, "//")) {
      out += line + "\n";
    } else if (std::optional<Signature> sig = ParseOperation(line)) {
      out += Forward(*sig, how) + "\n";
    }
  }
  return out;
}

}  // namespace SignatureScan
