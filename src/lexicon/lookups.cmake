# Sources of the lookups on the word database: entries, item meanings, sentences, hard words,
# lookup by Chinese meaning and word-formation notes.
target_sources(lexicon PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/lookups_p.h
    ${CMAKE_CURRENT_LIST_DIR}/wordclasses.h
    ${CMAKE_CURRENT_LIST_DIR}/wordclasses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/entrylookup.h
    ${CMAKE_CURRENT_LIST_DIR}/entrylookup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/itemmeanings.h
    ${CMAKE_CURRENT_LIST_DIR}/itemmeanings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sentencelookup.h
    ${CMAKE_CURRENT_LIST_DIR}/sentencelookup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hardwords.h
    ${CMAKE_CURRENT_LIST_DIR}/hardwords.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cnwordlookup.h
    ${CMAKE_CURRENT_LIST_DIR}/cnwordlookup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/etymology.h
    ${CMAKE_CURRENT_LIST_DIR}/etymology.cpp
)
# Lookups that only the dictionary makes: phrases of a word, meanings typed as pinyin, headwords.
target_sources(lexicon PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/dictionaryqueries.h
    ${CMAKE_CURRENT_LIST_DIR}/dictionaryqueries.cpp
)
