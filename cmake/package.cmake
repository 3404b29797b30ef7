# The Debian package that make package builds: its control fields, with the
# run-time dependencies worked out by dpkg-shlibdeps from the program itself.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ossiby)
set(CPACK_PACKAGE_VENDOR "Vantrel Software")
set(CPACK_PACKAGE_CONTACT "Ossiby Maintainers <ossiby@example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mental arithmetic game for children")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Ossiby flashes a chain of six small signed numbers, one at a time, and
then asks for their total. A right answer earns up to 25 points, one
fewer for each second spent thinking; a second try after a wrong answer
starts again from 12. Twenty right answers make a set.
.
A score panel keeps the points, the problems done and the percent of the
possible points. How long each number stays on screen is a setting.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vantrel.example.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The texts are measured in these fonts; without them they may not fit. The
# window's icon is drawn by Qt's SVG icon engine, a plug-in, and the voice
# speaks through libspeechd: the program loads both rather than links them.
# dpkg-shlibdeps adds the linked libraries to this list. The icon engine came
# with libqt6svg6 up to Qt 6.7 (Debian 12) and has had a package of its own
# since, qt6-svg-plugins (Debian 13): the choice below names the right one on
# either release, as scripts/setup does.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, qt6-svg-plugins | libqt6svg6 (<< 6.7.2-5~), libspeechd2")
# The voice needs the speech service only when readAloud is on; its client
# library, which the program loads then, is a dependency (above). The fonts
# of the scripts DejaVu Sans lacks (Japanese, Chinese, Devanagari) are needed
# only in those languages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "speech-dispatcher, fonts-vlgothic, fonts-wqy-microhei, fonts-lohit-deva")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian ships stripped programs, and directories open to everyone whatever
# the umask of whoever builds the package.
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Debian keeps the programs of games in /usr/games; the package moves it there.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_games.cmake)
include(CPack)
