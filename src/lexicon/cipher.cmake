# Sources of the content cipher.
target_sources(lexicon PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/cipherconstants_p.h
    ${CMAKE_CURRENT_LIST_DIR}/jiaomi_p.h
    ${CMAKE_CURRENT_LIST_DIR}/cipherprimitives.cpp
    ${CMAKE_CURRENT_LIST_DIR}/keystream.cpp
    ${CMAKE_CURRENT_LIST_DIR}/codelist.cpp
    ${CMAKE_CURRENT_LIST_DIR}/phoneticcode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cipherfields.cpp
    ${CMAKE_CURRENT_LIST_DIR}/jiaomi.h
    ${CMAKE_CURRENT_LIST_DIR}/jiaomi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/jiaomiencode.h
    ${CMAKE_CURRENT_LIST_DIR}/jiaomiencode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/voicefile.h
    ${CMAKE_CURRENT_LIST_DIR}/voicefile.cpp
)
