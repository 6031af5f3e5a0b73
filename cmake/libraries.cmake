find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_mixer vorbisfile glesv2 freetype2 harfbuzz fribidi fontconfig yaml-cpp sqlite3 libcurl openssl fmt glm CLI11)

add_library(zantrix_libraries INTERFACE)
target_link_libraries(zantrix_libraries INTERFACE PkgConfig::SYSTEM Boost::headers nlohmann_json::nlohmann_json
                                                  Threads::Threads)
target_compile_definitions(zantrix_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED VARNOK_LOG_DEBUG)
if(ZANTRIX_SANITIZE MATCHES "address")
  target_sources(zantrix_libraries INTERFACE ${CMAKE_CURRENT_LIST_DIR}/keep_libraries_loaded.cpp
                                              ${CMAKE_CURRENT_LIST_DIR}/library_leaks.cpp)
endif()

set(ZANTRIX_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <string> <thread> <typeindex> <unordered_map> <unordered_set> <variant> <vector>
    <boost/describe.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)
