#pragma once
// Splitting a text at every separator, empty fields included: "a::b" split at
// ':' is "a", "", "b", and "" is one empty field.

#include <string_view>
#include <vector>

namespace tivask {

std::vector<std::string_view> split_fields(std::string_view text, char separator);

}  // namespace tivask
