// URL hints found in a full 250x70 view, as the renderer asks once per frame:
// the merged matches of a URL pattern with refinement, and the decorations
// built from them. Read the time per iteration.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "tivask_terminal/hints/hint.h"
#include "tivask_terminal/hints/hint_search.h"
#include "tivask_terminal/term/processor.h"
#include "tivask_terminal/term/term.h"

namespace {

using namespace tivask::terminal;

constexpr const char* kUrlPattern =
    "(?:https?://|file:|ftp://|mailto:|ssh:|git://)[^\\x00-\\x1F\\x7F-\\x9F<>\"\\s{}^\\x60]+";

struct View {
  View() : term(TermConfig{}, 250, 70, EventMailbox::channel().first) {
    std::string out;
    for (int row = 0; row < 200; ++row) {
      out += "build step " + std::to_string(row) + ": fetched https://example.com/packages/item-" +
             std::to_string(row) + ".tar.gz (see /var/log/build.log), mirror http://mirror.example.org/x?y=" +
             std::to_string(row * 7) + ".";
      out += row % 5 == 0 ? std::string(120, '=') : std::string(" plain words follow here for a while");
      out += "\r\n";
    }
    term.advance(processor, out);
    HintDefinition definition;
    definition.pattern = kUrlPattern;
    definition.post_processing = true;
    definition.mouse_enabled = true;
    hints.push_back(std::make_shared<const Hint>(std::move(definition)));
  }
  Term term;
  Processor processor;
  HintList hints;
};

void BM_VisibleUrlHints(benchmark::State& state) {
  View view;
  for (auto _ : state) benchmark::DoNotOptimize(visible_hint_matches(view.term, view.hints));
}
BENCHMARK(BM_VisibleUrlHints)->Unit(benchmark::kMicrosecond);

void BM_UrlHintDecorations(benchmark::State& state) {
  View view;
  for (auto _ : state) benchmark::DoNotOptimize(hint_decorations(view.term, view.hints, 70, 250));
}
BENCHMARK(BM_UrlHintDecorations)->Unit(benchmark::kMicrosecond);

}  // namespace
