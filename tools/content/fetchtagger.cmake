# Installs the part-of-speech tagger of the content build (npm package wink-pos-tagger and its
# dependencies, versions and integrity hashes fixed by tagger/package-lock.json) into TAGGER_CACHE
# unless it is there already.
#   cmake -DTAGGER_CACHE=<dir> -P fetchtagger.cmake
# npm ci checks every package against the lock file's hashes; no package scripts run.
set(lock_dir ${CMAKE_CURRENT_LIST_DIR}/tagger)
set(installed ${TAGGER_CACHE}/node_modules/wink-pos-tagger/package.json)
if(EXISTS ${installed} AND EXISTS ${TAGGER_CACHE}/package-lock.json)
    file(SHA256 ${TAGGER_CACHE}/package-lock.json cached_lock)
    file(SHA256 ${lock_dir}/package-lock.json wanted_lock)
    if(cached_lock STREQUAL wanted_lock)
        return()
    endif()
endif()

find_program(NPM npm)
if(NOT NPM)
    message(FATAL_ERROR "npm is needed to install the part-of-speech tagger wink-pos-tagger (scripts/setup installs it)")
endif()
file(REMOVE_RECURSE ${TAGGER_CACHE})
file(MAKE_DIRECTORY ${TAGGER_CACHE})
file(COPY ${lock_dir}/package.json ${lock_dir}/package-lock.json DESTINATION ${TAGGER_CACHE})
message(STATUS "Installing wink-pos-tagger with npm ci (about 13 MB)")
execute_process(
    COMMAND ${NPM} ci --ignore-scripts --no-audit --no-fund
    WORKING_DIRECTORY ${TAGGER_CACHE}
    RESULT_VARIABLE result
    OUTPUT_QUIET)
if(NOT result EQUAL 0 OR NOT EXISTS ${installed})
    file(REMOVE_RECURSE ${TAGGER_CACHE})
    message(FATAL_ERROR "npm ci of the part-of-speech tagger failed (${result})")
endif()
