#include "tivask_terminal/shell/zsh_bootstrap.h"

#include <array>
#include <mutex>
#include <string_view>

#include "base/atomic_file.h"
#include "tivask_terminal/shell/integration_files.h"
#include "tivask_terminal/shell/shared_integration_text.h"

namespace tivask::shell {

namespace {

constexpr std::string_view kZshenv = R"SH(# Mirvol zsh bootstrap (1/3): restores the user's ZDOTDIR and loads the user's .zshenv.
_tivask_restore_zdotdir() {
  if [[ "${TIVASK_ZDOTDIR_WAS_SET:-0}" == 1 ]]; then
    ZDOTDIR="$TIVASK_ORIGINAL_ZDOTDIR"
  else
    unset ZDOTDIR
  fi
}
_tivask_record_zdotdir() {
  if (( ${+ZDOTDIR} )); then TIVASK_ZDOTDIR_WAS_SET=1; else TIVASK_ZDOTDIR_WAS_SET=0; fi
  TIVASK_ORIGINAL_ZDOTDIR="${ZDOTDIR-}"
  if [[ ${(t)ZDOTDIR} == *export* ]]; then TIVASK_ZDOTDIR_EXPORTED=1; else TIVASK_ZDOTDIR_EXPORTED=0; fi
}
_tivask_restore_zdotdir
if [[ -n "${WSLENV-}" ]]; then
  # A nested wsl.exe receives every WSLENV entry whatever its flags, so the
  # bootstrap's own entries must not reach it.
  _tivask_clean_wslenv() {
    emulate -L zsh
    local -a kept
    local entry
    for entry in ${(s.:.)WSLENV}; do
      case "${entry%%/*}" in
        ZDOTDIR|TIVASK_ZSH_INTEGRATION) ;;
        *) kept+=("$entry") ;;
      esac
    done
    WSLENV="${(j.:.)kept}"
  }
  _tivask_clean_wslenv
  unfunction _tivask_clean_wslenv
fi
# zsh's own new-user check saw these files, so it is repeated for the user's folder.
if [[ ! -e "${ZDOTDIR:-$HOME}/.zshenv" && ! -e "${ZDOTDIR:-$HOME}/.zprofile" \
      && ! -e "${ZDOTDIR:-$HOME}/.zshrc" && ! -e "${ZDOTDIR:-$HOME}/.zlogin" ]]; then
  _tivask_newuser=1
fi
[[ -r "${ZDOTDIR:-$HOME}/.zshenv" ]] && source "${ZDOTDIR:-$HOME}/.zshenv"
if [[ -o rcs && -o interactive && -n "${TIVASK_ZSH_INTEGRATION-}" ]]; then
  _tivask_record_zdotdir
  typeset +x TIVASK_ZDOTDIR_WAS_SET TIVASK_ORIGINAL_ZDOTDIR TIVASK_ZDOTDIR_EXPORTED TIVASK_ZSH_INTEGRATION
  export ZDOTDIR="$TIVASK_ZSH_INTEGRATION"
  [[ -n "${skip_global_compinit-}" ]] || skip_global_compinit=tivask-bootstrap
else
  unset TIVASK_ZDOTDIR_WAS_SET TIVASK_ORIGINAL_ZDOTDIR TIVASK_ZDOTDIR_EXPORTED TIVASK_ZSH_INTEGRATION _tivask_newuser
  unfunction _tivask_restore_zdotdir _tivask_record_zdotdir
fi)SH";

constexpr std::string_view kZprofile = R"SH(# Mirvol zsh bootstrap (2/3): loads the user's .zprofile.
_tivask_restore_zdotdir
if [[ "${TIVASK_ZDOTDIR_EXPORTED:-1}" != 1 ]] && (( ${+ZDOTDIR} )); then typeset +x ZDOTDIR; fi
[[ -r "${ZDOTDIR:-$HOME}/.zprofile" ]] && source "${ZDOTDIR:-$HOME}/.zprofile"
_tivask_record_zdotdir
if [[ -o rcs && -n "${TIVASK_ZSH_INTEGRATION-}" ]]; then export ZDOTDIR="$TIVASK_ZSH_INTEGRATION"; fi)SH";

constexpr std::string_view kZshrc = R"SH(# Mirvol zsh bootstrap (3/3): loads the user's .zshrc, then reports prompts to the terminal.
_tivask_restore_zdotdir
if [[ "${TIVASK_ZDOTDIR_EXPORTED:-1}" != 1 ]] && (( ${+ZDOTDIR} )); then typeset +x ZDOTDIR; fi
if [[ "${skip_global_compinit-}" == tivask-bootstrap ]]; then
  unset skip_global_compinit
  # The distribution's global rc skipped compinit for the bootstrap folder.
  if [[ -o globalrcs && -r /etc/os-release ]]; then
    () {
      local line
      for line in "${(@f)$(</etc/os-release)}"; do
        if [[ "$line" == ID*=*ubuntu* ]]; then
          autoload -Uz compinit && compinit
          return
        fi
      done
    }
  fi
fi
if [[ -n "${_tivask_newuser-}" ]]; then
  unset _tivask_newuser
  if (( ${+functions[zsh-newuser-install]} )) || autoload +X -Uz zsh-newuser-install 2>/dev/null; then
    zsh-newuser-install
  fi
fi
[[ -r "${ZDOTDIR:-$HOME}/.zshrc" ]] && source "${ZDOTDIR:-$HOME}/.zshrc"
if [[ -o zle && "$(bindkey -lL main 2>/dev/null)" == *' emacs main' ]]; then
  [[ "$(bindkey -M emacs '\e[1;3D' 2>/dev/null)" == *undefined-key ]] && bindkey -M emacs '\e[1;3D' backward-word
  [[ "$(bindkey -M emacs '\e[1;3C' 2>/dev/null)" == *undefined-key ]] && bindkey -M emacs '\e[1;3C' forward-word
fi
if [[ "$OSTYPE" == darwin* && -z "${NO_COLOR-}" && "$TERM" != dumb ]]; then
  : "${CLICOLOR=1}" "${LSCOLORS=GxFxCxDxBxegedabagaced}"
  export CLICOLOR LSCOLORS
fi
unset TIVASK_ZDOTDIR_WAS_SET TIVASK_ORIGINAL_ZDOTDIR TIVASK_ZDOTDIR_EXPORTED TIVASK_ZSH_INTEGRATION
unfunction _tivask_restore_zdotdir _tivask_record_zdotdir 2>/dev/null

__mirvol_shell_token="$(printf '%s' "${WSL_DISTRO_NAME:+wsl|$WSL_DISTRO_NAME|}zsh:${HOST:-localhost}:$$:$RANDOM" | base64 | tr -d '\r\n')"

_tivask_cwd() {
  emulate -L zsh
  local LC_ALL=C
  local out="" ch hex i
  for (( i = 1; i <= ${#PWD}; i++ )); do
    ch="${PWD[i]}"
    if [[ "$ch" == [a-zA-Z0-9/._~-] ]]; then
      out+="$ch"
    else
      printf -v hex '%%%02X' "'$ch"
      out+="$hex"
    fi
  done
  printf '\033]7;file://localhost%s\007' "$out"
}
_tivask_preexec() {
  _tivask_command_running=1
  printf '\033]133;C\007'
}
_tivask_precmd() {
  local status_saved=$?
  printf '\033]1337;SetUserVar=mirvol_shell=%s\007' "$__mirvol_shell_token"
  (( ${+functions[__mirvol_editor_ready_report]} )) && __mirvol_editor_ready_report
  [[ -n "${_tivask_command_running-}" ]] && printf '\033]133;D;%s\007' "$status_saved"
  _tivask_command_running=""
  _tivask_cwd
  printf '\033]133;A\007'
  return $status_saved
}
autoload -Uz add-zsh-hook
add-zsh-hook preexec _tivask_preexec
precmd_functions=(_tivask_precmd ${precmd_functions:#_tivask_precmd}))SH";

struct BootstrapFile {
  const char* name;
  std::string (*text)();
};

constexpr std::array kFiles{
    BootstrapFile{".zshenv", &zshenv_text},
    BootstrapFile{".zprofile", &zprofile_text},
    BootstrapFile{".zshrc", &zshrc_text},
};

std::mutex g_prepare_lock;
bool g_prepared = false;

bool all_files_present(const std::filesystem::path& dir) {
  for (const auto& file : kFiles) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(dir / file.name, ec))) return false;
  }
  return true;
}

}  // namespace

std::optional<std::filesystem::path> wsl_zsh_integration_dir() {
  auto folder = shell_integration_folder();
  if (!folder) return std::nullopt;
  return *folder / "wsl-zsh";
}

std::string zshenv_text() { return crlf_to_lf(kZshenv); }
std::string zprofile_text() { return crlf_to_lf(kZprofile); }
std::string zshrc_text() { return crlf_to_lf(kZshrc) + "\n" + shared_shell_integration_text(); }

Result<std::filesystem::path> prepare_zsh_integration() {
  const auto dir = wsl_zsh_integration_dir();
  if (!dir) return fail(Error::other("no private folder for the shell integration"));
  std::lock_guard lock(g_prepare_lock);
  if (g_prepared && all_files_present(*dir)) return *dir;
  for (const auto& file : kFiles) {
    if (auto written = write_atomic(*dir / file.name, file.text()); !written) return fail(written.error());
  }
  g_prepared = true;
  return *dir;
}

}  // namespace tivask::shell
