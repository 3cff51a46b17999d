#pragma once
// Maps what the parser recognises onto terminal operations: control codes,
// ESC and CSI sequences with their defaults, SGR and modes.

#include "tivask_terminal/vt/parser.h"

namespace tivask::terminal {

class Processor;
class Term;

class TermDispatch final : public vt::Handler {
 public:
  TermDispatch(Term& term, Processor& processor) : term_(term), processor_(processor) {}

  void print(char32_t c) override;
  void print_ascii(std::string_view run) override;
  void print_run(std::u32string_view run) override;
  void execute(uint8_t byte) override;
  void esc_dispatch(const vt::Intermediates& ints, uint8_t final) override;
  void csi_dispatch(const vt::Params& params, const vt::Intermediates& ints, bool ignore, uint8_t final) override;
  void osc_dispatch(const std::vector<std::string_view>& params, bool bel_terminated) override;
  void dcs_hook(const vt::Params& params, const vt::Intermediates& ints, bool ignore, uint8_t final) override;
  void dcs_put(uint8_t byte) override;
  void dcs_unhook() override;

 private:
  void sgr(const vt::Params& params);
  // Every CSI but the commonest, which csi_dispatch sends on itself.
  [[gnu::noinline]] void csi_dispatch_rest(const vt::Params& params, const vt::Intermediates& ints, bool ignore,
                                           uint8_t final);
  void unhandled_csi(const vt::Params& params, const vt::Intermediates& ints, uint8_t final);

  Term& term_;
  Processor& processor_;
};

}  // namespace tivask::terminal
