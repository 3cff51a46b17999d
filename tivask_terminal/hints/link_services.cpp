#include "tivask_terminal/hints/link_services.h"

namespace tivask::terminal {

std::string default_link_target(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  if (text.starts_with('[') && text.ends_with(')')) {
    const std::size_t middle = text.find("](");
    if (middle != std::string_view::npos) return std::string(text.substr(middle + 2, text.size() - middle - 3));
  }
  if (text.size() >= 2 && text.starts_with('<') && text.ends_with('>')) return std::string(text.substr(1, text.size() - 2));
  return std::string(text);
}

LinkServices with_defaults(LinkServices services) {
  if (!services.repair_link)
    services.repair_link = [](const Term&, const Match&, const Hyperlink& link) { return link.uri; };
  if (!services.link_target) services.link_target = default_link_target;
  if (!services.translate) services.translate = [](std::string_view text) { return std::string(text); };
  return services;
}

}  // namespace tivask::terminal
