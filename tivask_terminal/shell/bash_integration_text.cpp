#include "tivask_terminal/shell/bash_integration_text.h"

#include <string_view>

#include "tivask_terminal/shell/shared_integration_text.h"

namespace tivask::shell {

namespace {

constexpr std::string_view kBaseBashText = R"SH(# Mirvol bash integration: loads ~/.bashrc, then reports prompts to the terminal.
__tivask_ps1_before="${PS1-}"
if [ -f "$HOME/.bashrc" ] && [ -z "${TIVASK_BASHRC_SOURCED-}" ]; then
  export TIVASK_BASHRC_SOURCED=1
  . "$HOME/.bashrc"
fi

__tivask_owner="bash:${HOSTNAME:-localhost}:${BASHPID:-$$}:$RANDOM"
__mirvol_shell_token="$(printf '%s' "$__tivask_owner" | base64 | tr -d '\r\n')"

__tivask_now_ms() {
  if [ -n "${EPOCHREALTIME-}" ]; then
    local __tivask_t="${EPOCHREALTIME//[!0-9]/}"
    printf '%s' "${__tivask_t:0:${#__tivask_t}-3}"
  else
    printf '%s' "$((SECONDS * 1000))"
  fi
}

__tivask_setting() {
  # The value of key $1 in the settings file, or $2.
  local dir="" file line value
  if [ -n "${MIRVOL_CONFIG_DIR-}" ]; then dir="$MIRVOL_CONFIG_DIR"
  elif [ -n "${TIVASK_CONFIG_DIR-}" ]; then dir="$TIVASK_CONFIG_DIR"
  else dir="${XDG_CONFIG_HOME:-$HOME/.config}/Mirvol"
  fi
  file="$dir/mirvol_settings.txt"
  if [ ! -e "$file" ] && [ -e "$dir/tivask_settings.txt" ]; then file="$dir/tivask_settings.txt"; fi
  if [ -r "$file" ]; then
    while IFS= read -r line || [ -n "$line" ]; do
      line="${line%$'\r'}"
      if [ "${line%%=*}" = "$1" ] && [ "$line" != "${line#*=}" ]; then
        value="${line#*=}"
        value="${value%%=*}"
        value="${value#"${value%%[![:blank:]]*}"}"
        value="${value%"${value##*[![:blank:]]}"}"
        printf '%s' "$value"
        return 0
      fi
    done < "$file"
  fi
  printf '%s' "$2"
}

__tivask_setting_on() {
  case "$(__tivask_setting "$1" "$2")" in
    [1]|[Tt][Rr][Uu][Ee]|[Yy][Ee][Ss]|[Oo][Nn]) return 0 ;;
  esac
  return 1
}

__tivask_percent_encode() {
  # Every byte but letters, digits and / . _ ~ - becomes %XX.
  local LC_ALL=C text="$1" out="" ch hex i
  if [[ "$text" != *[!a-zA-Z0-9/._~-]* ]]; then printf '%s' "$text"; return; fi
  for ((i = 0; i < ${#text}; i++)); do
    ch="${text:i:1}"
    case "$ch" in
      [a-zA-Z0-9/._~-]) out+="$ch" ;;
      *) printf -v hex '%%%02X' "'$ch"; out+="$hex" ;;
    esac
  done
  printf '%s' "$out"
}

__tivask_strip_controls() {
  # Control characters (C0, DEL, C1) would end or inject a sequence.
  local LC_ALL=C text="$1"
  text="${text//[$'\001'-$'\037'$'\177']/}"
  text="${text//$'\302'[$'\200'-$'\237']/}"
  printf '%s' "$text"
}

__tivask_status() { return "$1"; }

__tivask_prompt() {
  TIVASK_CMD_STATUS=$? TIVASK_PIPE_STATUS="${PIPESTATUS[*]}"
  printf '\033]1337;SetUserVar=mirvol_shell=%s\007' "$__mirvol_shell_token"
  if typeset -f __mirvol_editor_ready_report >/dev/null 2>&1; then __mirvol_editor_ready_report; fi
  if [ -n "${TIVASK_COMMAND_START_MS-}" ]; then
    local now
    now="$(__tivask_now_ms)"
    if [[ "$now" =~ ^[0-9]+$ && "$TIVASK_COMMAND_START_MS" =~ ^[0-9]+$ ]]; then
      TIVASK_COMMAND_DURATION_MS=$((now - TIVASK_COMMAND_START_MS))
    fi
    unset TIVASK_COMMAND_START_MS
  fi
  printf '\033]133;D;%s\007' "$TIVASK_CMD_STATUS"

  local ps1_seen="${PS1-}" cmd
  if [ "${#__tivask_saved_prompt_commands[@]}" -gt 0 ]; then
    for cmd in "${__tivask_saved_prompt_commands[@]}"; do
      [ -n "$cmd" ] || continue
      __tivask_status "$TIVASK_CMD_STATUS"
      eval "$cmd"
    done
  fi
  [ "${PS1-}" = "$ps1_seen" ] || __tivask_user_prompt=1

  local branch=""
  if command -v git >/dev/null 2>&1; then branch="$(git rev-parse --abbrev-ref HEAD 2>/dev/null)"; fi
  printf '\033]7;file://%s%s\007' "$(__tivask_percent_encode "${HOSTNAME:-localhost}")" "$(__tivask_percent_encode "$PWD")"
  printf '\033]133;A\007'
  printf '\033]2;TIVASK|%s|%s\007' "$(__tivask_strip_controls "$PWD")" "$(__tivask_strip_controls "$branch")"

  if [ -z "${__tivask_user_prompt-}" ]; then
    local mark=$'\u276f'
    [ "${#mark}" -eq 1 ] || mark=">"
    if __tivask_setting_on powerline 1; then
      PS1='\[\033[35m\]'"$mark"' \[\033[0m\]'
    else
      PS1='\[\033[90m\]\w \[\033[35m\]'"$mark"' \[\033[0m\]'
    fi
  fi
  return "$TIVASK_CMD_STATUS"
}

if [ -z "${TIVASK_PROMPT_INSTALLED-}" ]; then
  TIVASK_PROMPT_INSTALLED=1
  [ "${PS1-}" = "$__tivask_ps1_before" ] || __tivask_user_prompt=1
  if [[ "$(declare -p PROMPT_COMMAND 2>/dev/null)" == "declare -a"* ]]; then
    __tivask_saved_prompt_commands=("${PROMPT_COMMAND[@]}")
  else
    __tivask_saved_prompt_commands=("${PROMPT_COMMAND-}")
  fi
  unset PROMPT_COMMAND
  PROMPT_COMMAND=__tivask_prompt
  if [ -n "${EPOCHREALTIME-}" ]; then
    __tivask_ps0_start='${__tivask_nothing[TIVASK_COMMAND_START_MS=10#${EPOCHREALTIME//[!0-9]/}/1000]-}'
  else
    __tivask_ps0_start='${__tivask_nothing[TIVASK_COMMAND_START_MS=SECONDS*1000]-}'
  fi
  PS0="$__tivask_ps0_start"'\e]133;C\a'"${PS0-}"
fi

if ls --hyperlink=auto -d . >/dev/null 2>&1; then
  alias ls='ls --color=auto --hyperlink=auto'
  alias ll='ls -l --color=auto --hyperlink=auto'
  alias la='ls -lA --color=auto --hyperlink=auto'
  alias dir='ls --color=auto --hyperlink=auto'
fi)SH";

}  // namespace

const std::string& bashrc_text() {
  static const std::string text = crlf_to_lf(kBaseBashText) + "\n" + shared_shell_integration_text();
  return text;
}

}  // namespace tivask::shell
