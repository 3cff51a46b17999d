#pragma once
// The terminal's side of image requests: a title that names a registered
// request carries it out at the cursor, in stream order.

#include <string_view>

namespace tivask::terminal {

class Term;

namespace graphics {

// True when the title named a pending request (it is then no title).
bool run_image_title(Term& term, std::string_view title);

}  // namespace graphics
}  // namespace tivask::terminal
