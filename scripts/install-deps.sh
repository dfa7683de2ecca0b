#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Beamdesk needs.
# Quick when everything is already present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools
  qtmultimedia5-dev libqt5opengl5-dev libqt5svg5-dev libqt5svg5 libqt5x11extras5-dev libxcb1-dev
  libopencv-dev libquazip1-qt5-dev libhidapi-dev
  libgl1-mesa-dri libglu1-mesa-dev
  tftpd-hpa tftp-hpa
  xvfb xauth x11-utils imagemagick
  fonts-noto-cjk fonts-dejavu-core fonts-inter fonts-open-sans
  libxml2-utils iproute2 jq unzip
  python3 openssl
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# Do not let package scripts start daemons (tftpd-hpa): tests start their own instances.
policy=/usr/sbin/policy-rc.d
created_policy=0
if [ ! -e "$policy" ]; then
  printf '#!/bin/sh\nexit 101\n' | $SUDO tee "$policy" >/dev/null
  $SUDO chmod +x "$policy"
  created_policy=1
fi
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
if [ "$created_policy" = 1 ]; then $SUDO rm -f "$policy"; fi
