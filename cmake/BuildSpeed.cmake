# Build speed: precompiled third-party headers and a faster linker. Neither changes what is built
# or checked; the plain Debug preset compiles without the precompiled headers, so a file that
# leans on them for an include of its own fails there.
option(FENNIGO_PCH "Precompile the standard library, JSON and GLM headers (and GoogleTest in the tests)" ON)
option(FENNIGO_LLD "Link with lld when the compiler can use it" ON)
option(FENNIGO_UNITY "Compile the libraries and test programs in batches of files" ON)
set(FENNIGO_UNITY_BATCH 16 CACHE STRING "files compiled together in one batch")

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

# A batch of files compiles as one: the headers and the inline and template code they share are
# compiled once a batch instead of once a file (with the sanitizers, that code generation is
# most of a file's time). Files whose file-local names meet another file's are named in the
# target's directory with fennigo_compile_alone.
function(fennigo_unity target)
  if(FENNIGO_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${FENNIGO_UNITY_BATCH})
    # GCC takes a batch's included files for headers and warns of each class there that uses a
    # type of the file's own anonymous namespace (a test fixture, say): in a batch each file is
    # compiled once, so there is no second definition for that warning to guard against.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

# FILES (relative to the calling directory) compile on their own, outside the batches.
function(fennigo_compile_alone)
  if(ARGN)
    list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()
