#!/usr/bin/env bash
# Builds the host's third-party libraries for 64-bit Windows (mingw-w64, posix threads) from
# the sources Debian ships, once, into build-windows/third_party/prefix.
#
# The sources come through apt-get itself: a private apt configuration below
# build-windows/third_party/apt adds the deb-src lines of the machine's Debian release (the
# system's own apt setup is left untouched) and fetches exactly the source version of the
# Linux build's -dev package, checked against Debian's signed index. Each library is rebuilt
# only when its source version or its recipe below changes.
#
#   scripts/windows-third-party.sh [THIRD_PARTY_DIR]
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="${1:-$ROOT/build-windows/third_party}"
PREFIX="$OUT/prefix"
TOOLCHAIN="$ROOT/host/cmake/windows/toolchain-mingw-w64.cmake"
TRIPLE=x86_64-w64-mingw32
JOBS="${SOLVANE_JOBS:-2}"
mkdir -p "$OUT/stamps" "$PREFIX/include" "$PREFIX/lib/pkgconfig"

log() { printf '  [windows third-party] %s\n' "$*" >&2; }

# --- sources through a private apt configuration ------------------------------------------
APT_DIR="$OUT/apt"
apt_private() {
  apt-get -q -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$APT_DIR/parts" \
    -o Dir::State::Lists="$APT_DIR/lists" -o Dir::Cache="$APT_DIR/cache" -o Debug::NoLocking=1 \
    -o APT::Sandbox::User=root "$@"
}

apt_sources_ready=no
prepare_apt_sources() {
  [ "$apt_sources_ready" = yes ] && return
  mkdir -p "$APT_DIR/lists/partial" "$APT_DIR/cache/archives/partial" "$APT_DIR/parts"
  # The source index comes from the same Debian archive entries the machine already installs from:
  # every deb822 stanza signed with Debian's archive key, turned into its deb-src twin.
  local found=no file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && grep -q 'debian-archive-keyring' "$file" || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$file" >"$APT_DIR/parts/$(basename "$file")"
    found=yes
  done
  if [ "$found" = no ]; then
    echo "no Debian archive entry found in /etc/apt/sources.list.d to take the sources from" >&2
    exit 1
  fi
  log "updating the private source index"
  apt_private update >/dev/null
  apt_sources_ready=yes
}

# Prints "source-package=version" of the Debian source that built the given binary package.
source_of() {
  dpkg-query -W -f='${source:Package}=${source:Version}' "$1"
}

# Unpacks the source of binary package $1 (Debian patches applied) and prints its folder.
unpack_source_of() {
  local wanted="$1" spec folder
  spec="$(source_of "$wanted")"
  rm -rf "$OUT/src/${spec%%=*}"
  mkdir -p "$OUT/src/${spec%%=*}"
  (cd "$OUT/src/${spec%%=*}" && apt_private source "$spec" >/dev/null 2>&1) ||
    { echo "could not fetch the Debian source $spec" >&2; exit 1; }
  folder="$(find "$OUT/src/${spec%%=*}" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
  echo "$folder"
}

# Runs build step $1 unless its stamp (source version + recipe + toolchain) is current.
cached() {
  local name="$1" package="$2" key
  key="$(
    {
      source_of "$package"
      declare -f "build_$name"
      cat "$TOOLCHAIN"
    } | sha256sum | cut -d' ' -f1
  )"
  if [ -f "$OUT/stamps/$name" ] && [ "$(cat "$OUT/stamps/$name")" = "$key" ]; then
    return
  fi
  local started=$SECONDS
  log "building $name ($(source_of "$package"))"
  prepare_apt_sources
  current="$name"
  mkdir -p "$OUT/logs"
  rm -f "$OUT/logs/$name.log"
  "build_$name" "$package"
  echo "$key" >"$OUT/stamps/$name"
  log "$name done in $((SECONDS - started)) s"
}

# Runs a build command with its output kept in the library's log, shown only on failure.
quietly() {
  if ! "$@" >>"$OUT/logs/$current.log" 2>&1; then
    tail -n 40 "$OUT/logs/$current.log" >&2
    echo "failed: $*" >&2
    exit 1
  fi
}

cmake_cross() {
  quietly cmake -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DSOLVANE_WINDOWS_THIRD_PARTY="$PREFIX" "$@"
}

# --- the libraries -------------------------------------------------------------------------

# brotli: the three static libraries only (no command-line tool, no shared libraries, no
# tests); the encoder is needed by the asset-table generator, which runs in the build.
build_brotli() {
  local src build="$OUT/build/brotli"
  src="$(unpack_source_of "$1")"
  cmake_cross -S "$src" -B "$build" -DBROTLI_DISABLE_TESTS=ON
  quietly ninja -C "$build" -j"$JOBS" brotlicommon-static brotlidec-static brotlienc-static
  rm -rf "$PREFIX/include/brotli"
  cp -r "$src/c/include/brotli" "$PREFIX/include/"
  local lib
  for lib in common dec enc; do
    cp "$build/libbrotli$lib-static.a" "$PREFIX/lib/libbrotli$lib.a"
  done
  local version="${src##*-}"
  for lib in dec enc; do
    cat >"$PREFIX/lib/pkgconfig/libbrotli$lib.pc" <<PC
prefix=$PREFIX
Name: libbrotli$lib
Description: Brotli $lib library (static, Windows x86-64)
Version: $version
Libs: -L\${prefix}/lib -lbrotli$lib -lbrotlicommon
Cflags: -I\${prefix}/include
PC
  done
}

# libsodium: the minimal build (Ed25519 signatures, BLAKE2b, random bytes, hex and base64
# helpers are all in it), static.
build_sodium() {
  local src build="$OUT/build/sodium"
  src="$(unpack_source_of "$1")"
  # Debian's source carries no generated configure script; regenerate it as Debian does.
  (cd "$src" && quietly autoreconf -fi)
  rm -rf "$build"
  mkdir -p "$build"
  (cd "$build" && quietly "$src/configure" --host="$TRIPLE" --prefix="$PREFIX" --enable-minimal --disable-shared \
    --enable-static --disable-dependency-tracking --disable-pie --disable-ssp \
    CC="$TRIPLE-gcc-posix" AR="$TRIPLE-gcc-ar-posix" RANLIB="$TRIPLE-gcc-ranlib-posix" CFLAGS="-O2")
  quietly make -C "$build" -j"$JOBS" install
}

# GoogleTest from the sources Debian's googletest package ships under /usr/src/googletest.
build_googletest() {
  local build="$OUT/build/googletest"
  cmake_cross -S /usr/src/googletest -B "$build" -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=OFF
  quietly ninja -C "$build" -j"$JOBS" install
}

# nlohmann-json is header-only: Debian's headers and CMake package serve as they are.
build_json() {
  rm -rf "$PREFIX/include/nlohmann" "$PREFIX/share/cmake/nlohmann_json"
  mkdir -p "$PREFIX/share/cmake"
  cp -r /usr/include/nlohmann "$PREFIX/include/"
  cp -r /usr/share/cmake/nlohmann_json "$PREFIX/share/cmake/"
}

# libcurl for the update service: HTTP(S) only, TLS through Windows' own Schannel (the
# system's certificate store), no other protocols, no compression, static.
build_curl() {
  local src build="$OUT/build/curl"
  src="$(unpack_source_of "$1")"
  cmake_cross -S "$src" -B "$build" -DBUILD_SHARED_LIBS=OFF -DBUILD_CURL_EXE=OFF -DBUILD_TESTING=OFF \
    -DHTTP_ONLY=ON -DCURL_USE_SCHANNEL=ON -DCURL_USE_OPENSSL=OFF -DCURL_USE_LIBSSH2=OFF -DUSE_NGHTTP2=OFF \
    -DUSE_LIBIDN2=OFF -DCURL_ZLIB=OFF -DCURL_BROTLI=OFF -DCURL_ZSTD=OFF -DCURL_DISABLE_LDAP=ON -DENABLE_MANUAL=OFF \
    -DENABLE_UNICODE=ON -DCURL_CA_BUNDLE=none -DCURL_CA_PATH=none
  quietly ninja -C "$build" -j"$JOBS" install
  local version="${src##*-}"
  cat >"$PREFIX/lib/pkgconfig/libcurl.pc" <<PC
prefix=$PREFIX
Name: libcurl
Description: libcurl (static, Schannel, Windows x86-64)
Version: $version
Libs: -L\${prefix}/lib -lcurl -lws2_32 -lcrypt32 -lbcrypt -lsecur32 -lnormaliz -ladvapi32
Cflags: -I\${prefix}/include -DCURL_STATICLIB
PC
}

# libzip for installers delivered as zip archives: deflate through Debian's zlib for
# mingw-w64 (libz-mingw-w64-dev), no other codecs, no encryption, static.
build_libzip() {
  local src build="$OUT/build/libzip"
  src="$(unpack_source_of "$1")"
  cmake_cross -S "$src" -B "$build" -DBUILD_SHARED_LIBS=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF \
    -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
    -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF \
    -DENABLE_WINDOWS_CRYPTO=OFF
  quietly ninja -C "$build" -j"$JOBS" install
  local version="${src##*-}"
  cat >"$PREFIX/lib/pkgconfig/libzip.pc" <<PC
prefix=$PREFIX
Name: libzip
Description: libzip (static, deflate only, Windows x86-64)
Version: $version
Libs: -L\${prefix}/lib -lzip -lz -ladvapi32
Cflags: -I\${prefix}/include -DZIP_STATIC
PC
}

started=$SECONDS
cached brotli libbrotli-dev
cached sodium libsodium-dev
cached googletest googletest
cached json nlohmann-json3-dev
cached curl libcurl4-openssl-dev
cached libzip libzip-dev
rm -rf "$OUT/src" "$OUT/build"
log "ready in $((SECONDS - started)) s: $PREFIX"
