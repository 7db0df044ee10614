# Checks the content inputs of the repository's data folder DATA against the SHA-256 sums listed in
# DATA/content-inputs.sha256 ("<sum>  <path relative to DATA>" per line). A missing or changed input
# stops with a message naming it.
#   cmake -DDATA=<dir> -P checkcontentinputs.cmake   (also included by buildrealworddb.cmake)
set(manifest ${DATA}/content-inputs.sha256)
if(NOT EXISTS ${manifest})
    message(FATAL_ERROR "${manifest} is missing: the content inputs cannot be checked")
endif()
file(STRINGS ${manifest} manifest_lines)
foreach(line IN LISTS manifest_lines)
    if(NOT line MATCHES "^([0-9a-f]+)  (.+)$")
        message(FATAL_ERROR "${manifest}: unreadable line \"${line}\"")
    endif()
    set(expected ${CMAKE_MATCH_1})
    set(input ${DATA}/${CMAKE_MATCH_2})
    if(NOT EXISTS ${input})
        message(FATAL_ERROR "${input} is missing; it belongs to the repository (git checkout -- data)")
    endif()
    file(SHA256 ${input} actual)
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "${input} is damaged: SHA-256 ${actual}, expected ${expected} "
                            "(git checkout -- data restores it; after a deliberate update, refresh "
                            "${manifest})")
    endif()
endforeach()
