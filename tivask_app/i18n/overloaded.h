#pragma once

namespace tivask::i18n {

// One visitor from several lambdas, for std::visit over the message variants.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// Spelled out for compilers without class template argument deduction for
// aggregates.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace tivask::i18n
