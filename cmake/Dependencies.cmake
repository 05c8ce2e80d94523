# Every third-party library. scripts/packages.txt names the Debian packages that bring them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(Drawing REQUIRED IMPORTED_TARGET cairo pangocairo fontconfig)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image libmpg123)
pkg_check_modules(Data REQUIRED IMPORTED_TARGET libcurl libzip libcrypto pugixml)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
