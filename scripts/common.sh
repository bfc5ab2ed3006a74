# Shared by run.sh and test.sh: install what is missing, then configure and build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PACKAGES=(cmake ninja-build g++ lld pkg-config
  qt6-base-dev qt6-webengine-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libqcustomplot-dev libqcustomplot2.1-qt6 libhpdf-dev libgsl-dev zlib1g-dev libgl-dev
  xvfb qpdf poppler-utils)
# What the tests, the program and the README's commands need at run time, which the packages
# above only recommend (or not at all): pdftotext's CJK character maps, xvfb-run's X
# authority tool, the screenshot tool ("import"), the fonts of the window and of the PDF
# renders (Latin, Vietnamese; Chinese and Japanese), and the opener of saved PDFs and links.
PACKAGES+=(poppler-data xauth imagemagick fonts-dejavu-core fonts-wqy-microhei xdg-utils)
# The metric twins of the Windows font names the forms and tables ask for: Liberation Mono for
# "Courier New", Liberation Sans for "Helvetica" (as Windows answers it, with Arial), Carlito
# for "Calibri". Vietnamese PDF reports and certificates embed the Liberation fonts.
PACKAGES+=(fonts-liberation2 fonts-crosextra-carlito)
# The certificate upload's FTP-over-TLS client library (its headers at build time; the program
# loads libcurl4 at the first upload); the tests' own HTTPS and FTPS servers and the
# certificates they make for them.
PACKAGES+=(libcurl4-openssl-dev libcurl4 python3 openssl)
# OpenSSL's libcrypto verifies the maker's signature of its firmware manifest.
PACKAGES+=(libssl-dev)
# The desktop's secret store keeps the certificate server password (QtKeychain, which loads
# libsecret at run time); the tests run a session bus (dbus-run-session) with a keyring daemon.
PACKAGES+=(qtkeychain-qt6-dev libsecret-1-0 dbus-bin gnome-keyring)
# Qt's own translations of its dialogs and buttons, loaded for the interface language.
PACKAGES+=(qt6-translations-l10n)
# The spelling check of each language's report texts (Chinese and Japanese have no dictionary).
PACKAGES+=(hunspell hunspell-de-de hunspell-fr hunspell-es hunspell-it hunspell-nl hunspell-pt-pt hunspell-pl
  hunspell-da hunspell-vi)
# The sanitizer test programs load libjpeg (Qt's JPEG plug-in's library) at start.
PACKAGES+=(libjpeg62-turbo)

install_missing_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_tree DIR TARGET [extra cmake args...]: configures DIR and builds TARGET with what it
# links ("all": every target). QUORV_JOBS limits the parallel jobs (default: every core).
build_tree() {
  local dir="$1" target="$2"; shift 2
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --parallel "${QUORV_JOBS:-$(nproc)}" --target "$target"
}
