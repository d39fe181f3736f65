# SPDX-License-Identifier: GPL-2.0-or-later
# `cpack -G DEB` in the build tree makes kovaline_<version>_<arch>.deb; dpkg-shlibdeps (package
# dpkg-dev) works out the library dependencies from the installed executables and modules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kovaline)
set(CPACK_PACKAGE_VENDOR "ITSR")
set(CPACK_PACKAGE_CONTACT "Equipo de Kovaline <kovaline@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "determinantes y sistemas lineales / determinants and linear systems")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kovaline.example.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so shlibdeps cannot see them: Qt's Spanish dialogs, the sans-serif font the
# windows are laid out with (a minimal system would lay them out in other metrics), the fonts that
# stand in for Arial and Times New Roman, and the fonts libwmf draws metafile text with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-translations-l10n, fonts-dejavu-core, fonts-liberation2, fonts-urw-base35")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
# The long description, indented by CPack below the summary it puts first (the summary written
# here again would be the synopsis twice).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Kovaline es una herramienta en español para un primer curso de álgebra
lineal: calcula determinantes de orden 2 a 6 y resuelve sistemas de 2 o 3
ecuaciones por la regla de Cramer y de hasta 29 por Gauss-Jordan. Los
resultados se añaden a un documento de texto enriquecido que se puede
formatear, ilustrar, guardar como RTF (extensión .KOVA) e imprimir.
.
Kovaline is a Spanish-language tool for a first course in linear algebra:
it computes determinants of order 2 to 6 and solves systems of 2 or 3
equations by Cramer's rule and of up to 29 by Gauss-Jordan elimination.
The results are appended to a rich-text document that can be formatted,
illustrated, saved as RTF (extension .KOVA) and printed.")
include(CPack)
