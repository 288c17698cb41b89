// The signature scanner shared by the forwarding generators: reads a family's header
// line by line and turns its comments and operation declarations into forwarders.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SignatureScan {

// One operation declaration: "template <class T> T* Gc(engine::Entity& go);".
struct Signature {
  std::string templ;   // "template <class T>", or empty
  std::string result;  // "T*"; "void" returns nothing
  std::string name;
  std::vector<std::string> params;  // the first is the receiver
};

// How an operation is forwarded: the new receiver and the call it makes.
struct Forwarding {
  std::string receiver;      // the new first parameter, "const NAME& a"
  std::string target;        // the call's first argument, "Go(a)"
  std::string family;        // the called family, "ExtensionEntity"
  std::string prefix;        // added to the forwarder's name ("Rb"), usually empty
  bool declareOnly = false;  // emit "R Name(params);" instead of an inline forwarder
};

std::string Trim(std::string_view s);
// The parameter text split at commas outside brackets, each trimmed.
std::vector<std::string> SplitParams(std::string_view text);
// The name a parameter is passed on by: its last word, after any attribute and before
// any default value ("[[maybe_unused]] const std::vector<int>& childs = {}" gives childs).
std::string ArgName(std::string_view param);
// The declaration on a line ending in ");", or none for any other line.
std::optional<Signature> ParseOperation(std::string_view line);
// The forwarder of one operation on one line.
std::string Forward(const Signature& sig, const Forwarding& how);
// Scans text: lines are ignored until the one equal to header; after it, comment lines
// are copied (a "// ###" section heading after a blank line), declarations forwarded,
// everything else ignored, until a line beginning "}" closes the family.
std::string Scan(std::string_view text, std::string_view header, const Forwarding& how);

}  // namespace SignatureScan
