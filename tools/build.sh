# Sourced: configures and builds the native and the 32-bit Windows builds.
build_native() {
    cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/native -j"$(nproc)"
}

build_win32() {
    cmake -S . -B build/win32 -DCMAKE_TOOLCHAIN_FILE=tools/mingw-i686.cmake >/dev/null
    cmake --build build/win32 -j"$(nproc)" "$@"
}
