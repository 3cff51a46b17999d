#pragma once
// What the hints need from the view's side: the OSC 8 link repair and the
// file-URI routine of the rendering element, and the translation of the hover
// instruction. The defaults serve until the application plugs its own in.

#include <functional>
#include <string>
#include <string_view>

#include "tivask_terminal/grid/cell_extras.h"
#include "tivask_terminal/search/match.h"

namespace tivask::terminal {

class Term;

struct LinkServices {
  // The link a hyperlink span stands for (default: its URI).
  std::function<std::string(const Term&, const Match&, const Hyperlink&)> repair_link;
  // The target a link text opens (default: trimmed, the target of a Markdown
  // link, without angle brackets).
  std::function<std::string(std::string_view)> link_target;
  // An English interface text in the interface language (default: as given).
  std::function<std::string(std::string_view)> translate;
};

std::string default_link_target(std::string_view text);

// `services` with every missing function replaced by its default.
LinkServices with_defaults(LinkServices services);

}  // namespace tivask::terminal
