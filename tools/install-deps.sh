#!/usr/bin/env bash
# Installs the Debian packages the build needs, where they are missing;
# with --fuzz also clang 16 with its sanitizer and libFuzzer runtimes.
set -euo pipefail
packages=(cmake ninja-build g++ make libsqlite3-dev nlohmann-json3-dev libfmt-dev libcurl4-openssl-dev
          libgtest-dev libgmock-dev libbenchmark-dev libstb-dev libcpp-httplib-dev pkg-config)
if [[ "${1:-}" == "--fuzz" ]]; then
  packages+=(clang-16 libclang-rt-16-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
echo "installing: ${missing[*]}"
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
