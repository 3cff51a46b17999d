#pragma once
// The annotated Lua configuration that `config init` writes.

#include <string>

namespace tivask::config {

enum class TemplateLanguage { English, Chinese };

// 101 lines, each ended by CR LF, UTF-8 without byte-order mark.
std::string config_template_text(TemplateLanguage language);

}  // namespace tivask::config
