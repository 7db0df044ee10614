# Sources of the word database and its lookups.
target_sources(lexicon PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/worddb.cpp
    ${CMAKE_CURRENT_LIST_DIR}/worddb_voices.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wordschema.cpp
)
