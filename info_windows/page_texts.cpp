// SPDX-License-Identifier: GPL-2.0-or-later
// The people and bodies named here are the program's own fiction; the addresses lie in the
// domains reserved for examples, so a click never reaches a stranger.
#include "info_windows/page_texts.h"

#include <QStringList>

namespace kova::info {

namespace {

// Breaks go only between parts, so an empty part in the middle shows as a blank line and an empty
// last part makes the text end in a line break. The parts are narrow literals with accented
// letters, hence the decoding from UTF-8.
QString lines(std::initializer_list<const char*> parts) {
    QStringList all;
    for (const char* part : parts)
        all << QString::fromUtf8(part);
    return all.join(QLatin1Char('\n'));
}

} // namespace

// The gaps are ordinary blanks within the text, not font spacing, so the string does not compare
// equal to the acronym written together.
QString authorityBanner() {
    return QStringLiteral("C R E");
}

// The closing empty part counts as the 29th line: the text holds 28 line breaks and ends in one.
QString creditsText() {
    return lines({
        "Consejo Regional de Educación",
        "",
        "ITSR",
        "Instituto Técnico Superior Regional",
        "",
        "Ingeniería en Sistemas Computacionales",
        "Materia: Álgebra Lineal",
        "",
        "Kovaline",
        "Solución de Matrices y Determinantes",
        "KOVA  Versión 1.00",
        "",
        "Profesora de la materia:",
        "Ing. Marta Elena Quintanar Ruiz",
        "",
        "Agradecimientos:",
        "Lic. Andrés Villaseñor Paredes",
        "M. en C. Rosa Isela Cantú Orozco",
        "Ing. Joaquín Mendívil Tapia",
        "",
        "Probador de la versión beta:",
        "Raúl Esquivel Lomelí",
        "",
        "Programación y diseño:",
        "Daniel Arriaga Solís",
        "",
        "Hecho en el ITSR por Daniel Arriaga Solís",
        "Todos los derechos reservados © 2026",
        "",
    });
}

// The break inside the literal makes this a two-line caption, so the control showing it needs the
// height for both.
QString commentsCaption() {
    return QStringLiteral("Comentarios, sugerencias o Bugs \nenviar por favor a:");
}

QString contactMail() {
    return QStringLiteral("kova@example.org");
}

QString webSiteCaption() {
    return QStringLiteral("Sitio Web:");
}

// Unlike the mail address, this one already carries its scheme and can be opened as it stands.
QString webSite() {
    return QStringLiteral("http://www.itsr.example.org/kova");
}

// Five lines of text, eleven empty ones and the dots make the 17; the empty lines push the dots
// down, so adding or removing one moves them.
QString noWarrantyText() {
    return lines({
        "Este programa se entrega tal como está, sin",
        "garantía de ninguna clase. Su autor no se",
        "hace responsable de los daños que su uso",
        "pueda causar. Kovaline es gratuito: se",
        "regala a quien le sea útil.",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "...................................................",
    });
}

// Lines are broken by hand here. The institution window gives this text a label 240 pixels tall
// from 236, ending at 476, with the next picture at 494; growToText() widens that label but never
// makes it taller, so extra lines need a new layout there.
QString institutionText() {
    return lines({
        "El Instituto Técnico Superior Regional (ITSR) nació",
        "en 1991 para que los jóvenes de la región pudieran",
        "estudiar una carrera técnica sin dejar su tierra.",
        "Es uno de los veintidós institutos regionales que",
        "comparten planes de estudio y un mismo fin: formar",
        "profesionales que transformen su entorno con",
        "ciencia y trabajo.",
        "",
        "Hoy el ITSR ofrece las carreras de:",
        "    Ingeniería en Sistemas Computacionales",
        "    Ingeniería Industrial",
        "    Ingeniería Electromecánica",
        "    Licenciatura en Administración",
        "    Licenciatura en Contaduría",
        "",
    });
}

// The count comes first and the character second. The label's 189 pixels allow 3 per full stop;
// growToText() widens it when the font needs more.
QString closingDots() {
    return QString(63, QLatin1Char('.'));
}

} // namespace kova::info
