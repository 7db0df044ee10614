# Installation (cmake --install) and the Debian package (cpack, scripts/package).
#
#   <prefix>/bin/yuhuibaohe                              the program
#   <prefix>/lib/yuhuibaohe/voicesbuild                  speaks the voice library at installation
#   <prefix>/share/yuhuibaohe/                           read-only program files: the word database
#                                                        and its sentence credits, Image/, Text/
#   <prefix>/share/applications, metainfo, icons/hicolor the desktop's menu entry, catalogue entry, icons
#   <prefix>/share/doc/yuhuibaohe/copyright              licences and third-party notices
#
# The installed program gives each desktop user a folder of his own (see programfolder.h).
include(GNUInstallDirs)

set(YH_METAINFO_URLS "")
if(YH_HOMEPAGE)
    string(APPEND YH_METAINFO_URLS "  <url type=\"homepage\">${YH_HOMEPAGE}</url>\n")
endif()
if(YH_BUGTRACKER)
    string(APPEND YH_METAINFO_URLS "  <url type=\"bugtracker\">${YH_BUGTRACKER}</url>\n")
endif()
configure_file(${CMAKE_SOURCE_DIR}/dist/cn.yuhuibaohe.Yuhuibaohe.metainfo.xml.in ${CMAKE_BINARY_DIR}/dist/cn.yuhuibaohe.Yuhuibaohe.metainfo.xml
    @ONLY)

set(YH_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/yuhuibaohe)
install(TARGETS yuhuibaohe RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS voicesbuild RUNTIME DESTINATION ${CMAKE_INSTALL_LIBDIR}/yuhuibaohe)
install(DIRECTORY ${YH_APP_DIR}/Image ${YH_APP_DIR}/Text DESTINATION ${YH_SHARE_DIR})
# The word database: the environment variable YH_INSTALL_WORDDB when set (the tests install the
# fixture one), else the real one as scripts/build-content builds it (a fresh database without
# users), else the staged one; a package is only made from the real one (scripts/package checks it).
install(CODE "
    set(db \"\$ENV{YH_INSTALL_WORDDB}\")
    if(NOT db)
        set(db \"${CMAKE_BINARY_DIR}/content/Words7.dat\")
        if(NOT EXISTS \"\${db}\")
            message(STATUS \"The real word database is not built: installing the staged one\")
            set(db \"${YH_APP_DIR}/Words7.dat\")
        endif()
    endif()
    get_filename_component(dbdir \"\${db}\" DIRECTORY)
    set(files \"\${db}\")
    if(EXISTS \"\${dbdir}/SentenceCredits.tsv\")
        list(APPEND files \"\${dbdir}/SentenceCredits.tsv\")
    endif()
    file(INSTALL \${files} DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${YH_SHARE_DIR}\"
         PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
")
install(FILES ${CMAKE_SOURCE_DIR}/dist/cn.yuhuibaohe.Yuhuibaohe.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/dist/cn.yuhuibaohe.Yuhuibaohe.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${YH_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_SOURCE_DIR}/dist/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The changelog and the manual page go compressed, as Debian keeps them.
find_program(GZIP gzip REQUIRED)
foreach(doc changelog yuhuibaohe.1)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/${doc}.gz
        COMMAND ${GZIP} -9nc ${CMAKE_SOURCE_DIR}/dist/${doc} > ${CMAKE_BINARY_DIR}/dist/${doc}.gz
        DEPENDS ${CMAKE_SOURCE_DIR}/dist/${doc} VERBATIM)
endforeach()
add_custom_target(package_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/dist/changelog.gz ${CMAKE_BINARY_DIR}/dist/yuhuibaohe.1.gz)
install(FILES ${CMAKE_BINARY_DIR}/dist/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_BINARY_DIR}/dist/yuhuibaohe.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME yuhuibaohe)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "yuhuibaohe developers <dev@yuhuibaohe.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "English vocabulary trainer for Chinese-speaking learners")
set(CPACK_PACKAGE_DESCRIPTION
    "Trains the English vocabulary of the Chinese examinations (zhongkao, gaokao,
CET-4, CET-6, kaoyan): spaced-repetition learning groups for meaning, spelling
and dictation, a preview mode, four tests, progress records and an
English-Chinese dictionary, every word spoken.")
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-sil-charis, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, libqt6sql6-sqlite, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/dist/postinst ${CMAKE_SOURCE_DIR}/dist/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
if(DEFINED YH_HOMEPAGE AND YH_HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${YH_HOMEPAGE})
endif()
include(CPack)
