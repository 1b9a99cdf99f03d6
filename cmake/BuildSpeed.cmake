# Build speed: precompiled third-party headers and a faster linker. Neither changes what is built
# or checked; the plain Debug preset compiles without the precompiled headers, so a file that
# leans on them for an include of its own fails there.
option(FENNIGO_PCH "Precompile the standard library, JSON and GLM headers (and GoogleTest in the tests)" ON)
option(FENNIGO_LLD "Link with lld when the compiler can use it" ON)

set(FENNIGO_PCH_HEADERS
  <algorithm> <any> <array> <chrono> <cstdint> <deque> <filesystem> <fstream> <functional> <map>
  <memory> <mutex> <optional> <set> <sstream> <string> <string_view> <thread> <unordered_map>
  <unordered_set> <utility> <variant> <vector>
  <nlohmann/json.hpp> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives TARGET its own precompiled header of the list above plus any headers given after it.
function(fennigo_precompile target)
  if(FENNIGO_PCH)
    target_precompile_headers(${target} PRIVATE ${FENNIGO_PCH_HEADERS} ${ARGN})
  endif()
endfunction()

# TARGET compiles with the same flags as FROM and uses FROM's precompiled header.
function(fennigo_precompile_reuse target from)
  if(FENNIGO_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()

# lld links the sanitizer build's game library in a fraction of the default linker's time, and
# every test program of the statically linked builds too.
if(FENNIGO_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld FENNIGO_HAVE_LLD)
  if(FENNIGO_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
