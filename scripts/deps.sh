#!/usr/bin/env bash
# Installs what the build and the tests need (Debian packages) when run as root;
# otherwise names what is missing and how to install it.
set -euo pipefail

KRV_PACKAGES=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libimgui-dev libstb-dev cc65 xvfb xauth libgl1 libgl1-mesa-dri x11-apps zlib1g-dev libfreetype-dev
  fonts-noto-color-emoji fonts-noto-core)

krv_missing_packages() {
  local missing=()
  for p in "${KRV_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

krv_install_deps() {
  local missing
  missing=$(krv_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" = 0 ]; then
    echo "[setup] installing: $missing"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null
  else
    echo "[setup] missing packages: $missing"
    echo "[setup] install them with: sudo apt-get install $missing"
    return 1
  fi
}
