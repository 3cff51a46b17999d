#pragma once

namespace tivask::i18n {

// One visitor from several lambdas, for std::visit over the message variants.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};

}  // namespace tivask::i18n
