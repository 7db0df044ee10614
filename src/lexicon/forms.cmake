# The irregular tables of the word database as the inflection layer reads them.
target_sources(lexicon PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/wordformtables.h
    ${CMAKE_CURRENT_LIST_DIR}/wordformtables.cpp
)
target_link_libraries(lexicon PUBLIC morphology)
