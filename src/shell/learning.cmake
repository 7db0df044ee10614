# The learning screens: the group driver, the answer input, the question screen and their rules.
target_sources(shell PRIVATE
    answerinput.cpp
    groupdriver.cpp
    learningscreen.cpp
    learningrules.cpp
    recordslearningdata.cpp
    answerbox.cpp
    choiceoption.cpp
    familiarityscale.cpp
    progressmarks.cpp
    questionscreen.cpp
    reviewbutton.cpp
)

# The voice player: only the program (and the tests that play for real) link Qt Multimedia.
find_package(Qt6 REQUIRED COMPONENTS Multimedia)
add_library(shellsound STATIC mediaspeaker.cpp)
target_include_directories(shellsound PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(shellsound PUBLIC shell Qt6::Multimedia)
