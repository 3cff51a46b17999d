#include "tivask_terminal/shell/shared_integration_text.h"

#include <array>

namespace tivask::shell {

namespace {

// Common helpers and the ssh/wsl wrappers that announce a connection.
constexpr std::string_view kConnectionPiece = R"SH(# Mirvol: connection boundaries
__mirvol_owner() {
  printf '%s' "${__mirvol_shell_token-}" | base64 -d 2>/dev/null
}
__mirvol_setuservar() {
  # $1 name, $2 payload (already joined); the value is its Base64 form.
  printf '\033]1337;SetUserVar=%s=%s\007' "$1" "$(printf '%s' "$2" | base64 | tr -d '\r\n')"
}
__mirvol_connection() {
  local __mirvol_prog="$1" __mirvol_reported="" __mirvol_status __mirvol_value __mirvol_arg
  shift
  if [ -t 1 ] && [ -n "${__mirvol_shell_token-}" ]; then
    __mirvol_value=$({ printf '%s\n%s' "$(__mirvol_owner)" "$__mirvol_prog"
      for __mirvol_arg in "$@"; do printf '\000%s' "$__mirvol_arg"; done; } | base64 | tr -d '\r\n')
    printf '\033]1337;SetUserVar=mirvol_shell=%s\007' "$__mirvol_shell_token"
    printf '\033]1337;SetUserVar=mirvol_connection=%s\007' "$__mirvol_value"
    __mirvol_reported=1
  fi
  command "$__mirvol_prog" "$@"
  __mirvol_status=$?
  if [ -n "$__mirvol_reported" ]; then
    printf '\033]1337;SetUserVar=mirvol_shell=%s\007' "$__mirvol_shell_token"
  fi
  return $__mirvol_status
}
if ! typeset -f ssh >/dev/null 2>&1 && ! alias ssh >/dev/null 2>&1; then
  ssh() { __mirvol_connection ssh "$@"; }
fi
if command -v wsl.exe >/dev/null 2>&1 && ! typeset -f wsl >/dev/null 2>&1 && ! alias wsl >/dev/null 2>&1; then
  wsl() { __mirvol_connection wsl.exe "$@"; }
fi)SH";

// The editor query key (F24, ESC [ 4 5 ~) reports the edited line.
constexpr std::string_view kEditorPiece = R"SH(# Mirvol: editor query
__mirvol_editor_ready=""
if [ -n "${ZSH_VERSION-}" ]; then
  if [[ -o interactive ]] && [[ "$(bindkey -M main '\e[45~' 2>/dev/null)" == *undefined-key ]]; then
    zle -N __mirvol_editor_report
    bindkey -M main '\e[45~' __mirvol_editor_report
    __mirvol_editor_ready=1
  fi
elif [ -n "${BASH_VERSION-}" ] && [ "${BASH_VERSINFO[0]}" -ge 4 ] && [[ $- == *i* ]]; then
  if ! bind -p 2>/dev/null | grep -qF '"\e[45~"' && ! bind -X 2>/dev/null | grep -qF '"\e[45~"'; then
    bind -x '"\e[45~": __mirvol_editor_report' 2>/dev/null && __mirvol_editor_ready=1
  fi
fi
__mirvol_editor_ready_report() {
  if [ -n "$__mirvol_editor_ready" ] && [ -n "${__mirvol_shell_token-}" ]; then
    printf '\033]1337;SetUserVar=mirvol_editor_ready=%s\007' "$__mirvol_shell_token"
    if typeset -f __mirvol_pointer_ready_report >/dev/null 2>&1; then __mirvol_pointer_ready_report; fi
  fi
}
__mirvol_editor_line() { if [ -n "${ZSH_VERSION-}" ]; then printf '%s' "$BUFFER"; else printf '%s' "$READLINE_LINE"; fi; }
__mirvol_editor_point() { if [ -n "${ZSH_VERSION-}" ]; then printf '%s' "$CURSOR"; else printf '%s' "$READLINE_POINT"; fi; }
__mirvol_prefix_bytes() {
  # Bytes of the first $2 characters of $1.
  local __mirvol_prefix="${1:0:$2}"
  local LC_ALL=C
  printf '%s' "${#__mirvol_prefix}"
}
__mirvol_editor_report() {
  local __mirvol_arg=""
  if [ -n "${ZSH_VERSION-}" ]; then __mirvol_arg="${NUMERIC-}"; else __mirvol_arg="${READLINE_ARGUMENT-}"; fi
  if [ -n "$__mirvol_arg" ] && typeset -f __mirvol_pointer_action >/dev/null 2>&1; then
    __mirvol_pointer_action "$__mirvol_arg"
    return
  fi
  local __mirvol_line __mirvol_point
  __mirvol_line="$(__mirvol_editor_line)"
  __mirvol_point="$(__mirvol_editor_point)"
  __mirvol_setuservar mirvol_editor "$(__mirvol_owner)
utf8
$(__mirvol_prefix_bytes "$__mirvol_line" "$__mirvol_point")
$__mirvol_line"
})SH";

// Numeric arguments before the query key drive the edited line.
constexpr std::string_view kPointerPiece = R"SH(# Mirvol: pointer operations
__mirvol_pointer_forget() {
  __mirvol_pointer_saved=""; __mirvol_pointer_line=""; __mirvol_pointer_cursor=""
  __mirvol_pointer_token=""; __mirvol_pointer_anchor=""
}
__mirvol_pointer_forget
__mirvol_input_boundary() {
  [ -n "$__mirvol_editor_ready" ] || return 0
  if [ -n "${ZSH_VERSION-}" ]; then
    [[ ${(t)PS1} == *readonly* ]] && return 0
    [[ "$PS1" == *$'%{\e]133;B\a%}' ]] || PS1="$PS1"$'%{\e]133;B\a%}'
  else
    readonly -p 2>/dev/null | grep -q '^declare -[a-zA-Z]*r[a-zA-Z]* PS1=' && return 0
    [[ "$PS1" == *'\[\e]133;B\a\]' ]] || PS1="$PS1"'\[\e]133;B\a\]'
  fi
}
__mirvol_pointer_supported() {
  [ -n "$__mirvol_editor_ready" ] || return 1
  local __mirvol_d
  if [ -n "${ZSH_VERSION-}" ]; then
    [[ "$(bindkey -lL main 2>/dev/null)" == *' emacs main' ]] || return 1
    [[ "$(bindkey -M main '\e[45~' 2>/dev/null)" == *' __mirvol_editor_report' ]] || return 1
    for __mirvol_d in 0 1 2 3 4 5 6 7 8 9; do
      [[ "$(bindkey -M main "\\e$__mirvol_d" 2>/dev/null)" == *' digit-argument' ]] || return 1
    done
  else
    [ "${BASH_VERSINFO[0]}" -gt 5 ] || { [ "${BASH_VERSINFO[0]}" -eq 5 ] && [ "${BASH_VERSINFO[1]}" -ge 2 ]; } || return 1
    [[ -o emacs ]] || return 1
    bind -X 2>/dev/null | grep -qF '"\e[45~": "__mirvol_editor_report"' || return 1
    local __mirvol_keys
    __mirvol_keys="$(bind -p 2>/dev/null)"
    for __mirvol_d in 0 1 2 3 4 5 6 7 8 9; do
      [[ "$__mirvol_keys" == *"\"\\e$__mirvol_d\": digit-argument"* ]] || return 1
    done
  fi
  return 0
}
__mirvol_pointer_ready_report() {
  __mirvol_pointer_forget
  if [ -n "${BASH_VERSION-}" ]; then __mirvol_input_boundary; fi
  if __mirvol_pointer_supported && [ -n "${__mirvol_shell_token-}" ]; then
    printf '\033]1337;SetUserVar=mirvol_pointer_ready=%s\007' "$__mirvol_shell_token"
  fi
}
__mirvol_set_point() { if [ -n "${ZSH_VERSION-}" ]; then CURSOR=$1; else READLINE_POINT=$1; fi; }
__mirvol_set_line() { if [ -n "${ZSH_VERSION-}" ]; then BUFFER="$1"; else READLINE_LINE="$1"; fi; }
__mirvol_pointer_action() {
  local __mirvol_arg="$1"
  case "$__mirvol_arg" in ''|*[!0-9]*) return 0 ;; esac
  [ "${#__mirvol_arg}" -le 6 ] || return 0
  __mirvol_arg=$((10#$__mirvol_arg))
  local __mirvol_line __mirvol_point __mirvol_unit __mirvol_bytes
  __mirvol_line="$(__mirvol_editor_line)"
  __mirvol_point="$(__mirvol_editor_point)"
  if [ "$__mirvol_arg" -eq 0 ] || [ "$__mirvol_arg" -ge 20000 ]; then
    __mirvol_unit=utf8
    [ "$__mirvol_arg" -ge 20000 ] && __mirvol_unit="utf8:$__mirvol_arg"
    __mirvol_pointer_forget
    __mirvol_bytes="$(LC_ALL=C; printf '%s' "${#__mirvol_line}")"
    if ! __mirvol_pointer_supported || [ "$__mirvol_bytes" -gt 4096 ]; then
      __mirvol_setuservar mirvol_pointer "$(__mirvol_owner)
unsupported${__mirvol_unit#utf8}"
      return 0
    fi
    __mirvol_pointer_saved=1
    __mirvol_pointer_line="$__mirvol_line"
    __mirvol_pointer_cursor="$__mirvol_point"
    __mirvol_pointer_token="$__mirvol_shell_token"
    __mirvol_setuservar mirvol_pointer "$(__mirvol_owner)
$__mirvol_unit
$(__mirvol_prefix_bytes "$__mirvol_line" "$__mirvol_point")
$__mirvol_line"
    return 0
  fi
  [ "$__mirvol_arg" -le 12291 ] || return 0
  if [ -z "$__mirvol_pointer_saved" ] || [ "$__mirvol_pointer_token" != "${__mirvol_shell_token-}" ] \
      || [ "$__mirvol_pointer_cursor" != "$__mirvol_point" ] || [ "$__mirvol_pointer_line" != "$__mirvol_line" ] \
      || ! __mirvol_pointer_supported; then
    __mirvol_pointer_forget
    __mirvol_setuservar mirvol_pointer_status "$(__mirvol_owner)
rejected"
    return 0
  fi
  local __mirvol_target=$(( (__mirvol_arg - 1) % 4097 ))
  [ "$__mirvol_target" -le "${#__mirvol_line}" ] || return 0
  if [ "$__mirvol_arg" -le 4097 ]; then
    __mirvol_set_point "$__mirvol_target"
    __mirvol_pointer_cursor="$__mirvol_target"
  elif [ "$__mirvol_arg" -le 8194 ]; then
    __mirvol_pointer_anchor="$__mirvol_target"
  elif [ -n "$__mirvol_pointer_anchor" ]; then
    local __mirvol_lo="$__mirvol_pointer_anchor" __mirvol_hi="$__mirvol_target"
    if [ "$__mirvol_lo" -gt "$__mirvol_hi" ]; then __mirvol_lo="$__mirvol_target"; __mirvol_hi="$__mirvol_pointer_anchor"; fi
    __mirvol_set_line "${__mirvol_line:0:$__mirvol_lo}${__mirvol_line:$__mirvol_hi}"
    __mirvol_set_point "$__mirvol_lo"
    __mirvol_pointer_forget
  fi
}
if [ -n "${ZSH_VERSION-}" ]; then
  precmd_functions=(${precmd_functions:#__mirvol_input_boundary} __mirvol_input_boundary)
fi)SH";

// The accepted command line, reported before the command runs.
constexpr std::string_view kCommandPiece = R"SH(# Mirvol: command report
__mirvol_report_command() {
  [ -n "${__mirvol_shell_token-}" ] || return 0
  [ "${#1}" -le 4096 ] || return 0
  __mirvol_setuservar mirvol_command "$(__mirvol_owner)
$1"
}
if [ -n "${BASH_VERSION-}" ]; then
  if [ "${BASH_VERSINFO[0]}" -gt 4 ] || { [ "${BASH_VERSINFO[0]}" -eq 4 ] && [ "${BASH_VERSINFO[1]}" -ge 4 ]; }; then
    __mirvol_ps0_report() {
      [ "$HISTCMD" -gt "${__mirvol_last_histcmd:-0}" ] || return 0
      local __mirvol_entry
      __mirvol_entry="$(HISTTIMEFORMAT= builtin history 1)"
      [[ "$__mirvol_entry" =~ ^[[:space:]]*([0-9]+)[*]?[[:space:]]+ ]] || return 0
      [ $((BASH_REMATCH[1] + 1)) -eq "$HISTCMD" ] || return 0
      __mirvol_report_command "${__mirvol_entry:${#BASH_REMATCH[0]}}"
    }
    if [[ "${PS0-}" != *__mirvol_ps0_report* ]]; then
      __mirvol_last_histcmd=$HISTCMD
      PS0='$(__mirvol_ps0_report)${__mirvol_nothing[__mirvol_last_histcmd=HISTCMD]-}'"${PS0-}"
    fi
  fi
elif [ -n "${ZSH_VERSION-}" ]; then
  preexec_functions=(__mirvol_report_command ${preexec_functions:#__mirvol_report_command})
fi)SH";

}  // namespace

std::string crlf_to_lf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out.push_back(text[i]);
  }
  return out;
}

const std::string& shared_shell_integration_text() {
  static const std::string text = [] {
    std::string joined;
    const std::array pieces{kConnectionPiece, kEditorPiece, kPointerPiece, kCommandPiece};
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (i > 0) joined += "\n";
      joined += crlf_to_lf(pieces[i]);
    }
    return joined;
  }();
  return text;
}

}  // namespace tivask::shell
