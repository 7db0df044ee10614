# Similar words and spelling variants.
target_sources(lexicon PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/similarwords.cpp
)
