#!/usr/bin/env bash
# The one list of what Mirvol needs from Debian to build, test and run.
# Idempotent: when every package is present it returns at once.
set -euo pipefail

packages=(
  # toolchain (clang 16: the fuzzers; its libstdc++ support reaches std::expected)
  build-essential cmake ninja-build pkg-config clang-16 libclang-rt-16-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the baseline the terminal throughput benchmark compares against (loaded at run time)
  libvterm-dev
  # core libraries
  libfmt-dev nlohmann-json3-dev libutf8proc-dev libre2-dev
  liblua5.4-dev libtomlplusplus-dev libyaml-cpp-dev libicu-dev
  # user interface
  qt6-base-dev
  # shells the integration scripts are tested against
  bash zsh
  # build-time generators (the translation catalogue)
  python3
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
