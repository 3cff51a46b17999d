#include "tivask_terminal/search/regex_search.h"

#include <re2/re2.h>
#include <unicode/uchar.h>

#include "tivask_terminal/search/code_points.h"

namespace tivask::terminal {

bool has_upper_case(std::string_view pattern) {
  for (const char32_t c : code_points(pattern))
    if (u_isUUppercase(static_cast<UChar32>(c))) return true;
  return false;
}

namespace {

std::unique_ptr<re2::RE2> compile(std::string_view pattern, bool case_insensitive, bool longest) {
  re2::RE2::Options options;
  options.set_case_sensitive(!case_insensitive);
  options.set_log_errors(false);
  options.set_max_mem(RegexSearch::kMaxMemory);
  options.set_longest_match(longest);
  return std::make_unique<re2::RE2>(re2::StringPiece(pattern.data(), pattern.size()), options);
}

}  // namespace

Result<RegexSearch> RegexSearch::create(std::string_view pattern) {
  RegexSearch search;
  search.case_insensitive_ = !has_upper_case(pattern);
  search.regex_ = compile(pattern, search.case_insensitive_, false);
  if (!search.regex_->ok()) return fail(Error{ErrorKind::invalid_input, search.regex_->error()});
  search.matches_empty_ = re2::RE2::PartialMatch("", *search.regex_);
  if (search.matches_empty_) {
    search.regex_ = compile(pattern, search.case_insensitive_, true);
    if (!search.regex_->ok()) return fail(Error{ErrorKind::invalid_input, search.regex_->error()});
  }
  search.line_ = std::make_unique<LogicalLine>();
  return search;
}

RegexSearch::RegexSearch(RegexSearch&&) noexcept = default;
RegexSearch& RegexSearch::operator=(RegexSearch&&) noexcept = default;
RegexSearch::~RegexSearch() = default;

}  // namespace tivask::terminal
