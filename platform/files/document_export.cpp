// SPDX-License-Identifier: GPL-2.0-or-later
// Export: a temporary file renamed over the target, as saving writes, filled by Qt's writers.
#include "platform/files/document_export.h"

#include "platform/document/document_error.h"
#include "platform/document/document_model.h"
#include "platform/document/document_pages.h"
#include "platform/document/embedded_object.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextImageFormat>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

namespace kova::platform {

namespace {

// The printer's resolution when printing in high resolution, so that a PDF matches paper.
constexpr int kPdfResolution = 1200;

DocumentError exportFailure(const QString& fileName, const QString& reason) {
    return DocumentError(QStringLiteral("No se pudo exportar %1: %2").arg(fileName, reason));
}

// Opens fileName for writing, lets write fill it and commits it; write returns false on failure.
void writeThroughSaveFile(const QString& fileName, const std::function<bool(QIODevice&)>& write) {
    const QString cannotCreate = QStringLiteral("no se puede crear el archivo");
    // QSaveFile would replace a file we may not write to (the directory allows the rename).
    const QFileInfo info(fileName);
    if (info.exists() && (!info.isFile() || !info.isWritable()))
        throw exportFailure(fileName, cannotCreate);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw exportFailure(fileName, cannotCreate);
    if (!write(file)) {
        file.cancelWriting();
        throw exportFailure(fileName, QStringLiteral("no se pudo escribir el archivo"));
    }
    if (!file.commit())
        throw exportFailure(fileName, QStringLiteral("no se pudo escribir el archivo"));
}

bool hasSuffix(const QString& fileName, QLatin1String suffix) {
    return QFileInfo(fileName).suffix().compare(suffix, Qt::CaseInsensitive) == 0;
}

// Qt's ODF writer knows only pictures among the objects: each embedded object becomes the
// picture it is shown as, at its size, in a copy.
std::unique_ptr<QTextDocument> objectsAsPictures(const QTextDocument& document) {
    std::unique_ptr<QTextDocument> copy(document.clone());
    std::vector<int> positions;
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().objectType() == EmbeddedObjectType)
                for (int i = 0; i < it.fragment().length(); ++i)
                    positions.push_back(it.fragment().position() + i);
    // From the end, so that the positions still to come stay where they were.
    for (auto at = positions.rbegin(); at != positions.rend(); ++at) {
        const std::optional<EmbeddedObject> object = embeddedObjectAt(*copy, *at);
        const QImage image = object ? embeddedObjectImage(*object) : QImage();
        if (image.isNull())
            continue;
        const QString name = QStringLiteral("kova-object-%1.png").arg(*at);
        copy->addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextCursor cursor(copy.get());
        cursor.setPosition(*at);
        cursor.setPosition(*at + 1, QTextCursor::KeepAnchor);
        QTextImageFormat picture;
        picture.setName(name);
        const QSizeF size = embeddedObjectSize(*object);
        picture.setWidth(size.width());
        picture.setHeight(size.height());
        cursor.insertImage(picture);
    }
    return copy;
}

} // namespace

bool isPdfFileName(const QString& fileName) {
    return hasSuffix(fileName, QLatin1String("pdf"));
}

bool isOdtFileName(const QString& fileName) {
    return hasSuffix(fileName, QLatin1String("odt"));
}

QString exportFileName(const QString& documentFileName, const QString& suffix) {
    if (documentFileName.isEmpty())
        return QStringLiteral("Documento.") + suffix;
    const QString old = QFileInfo(documentFileName).suffix();
    const QString base =
        old.isEmpty() ? documentFileName : documentFileName.chopped(old.size() + 1);
    return base + QLatin1Char('.') + suffix;
}

void exportPdf(const QTextDocument& document, const QString& fileName, const QString& title) {
    writeThroughSaveFile(fileName, [&](QIODevice& file) {
        QPdfWriter pdf(&file);
        pdf.setResolution(kPdfResolution);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Kovaline"));
        pdf.setPageLayout(documentPageLayout(document));
        return paintDocumentPages(document, pdf);
    });
}

void exportOdt(const QTextDocument& document, const QString& fileName) {
    const std::unique_ptr<QTextDocument> copy = objectsAsPictures(document);
    // Qt's zip writer closes its device at the end, which a QSaveFile must not be.
    QBuffer odt;
    odt.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&odt, QByteArrayLiteral("odf"));
    const bool written = writer.write(copy.get());
    writeThroughSaveFile(fileName, [&](QIODevice& file) {
        return written && file.write(odt.data()) == odt.data().size();
    });
}

} // namespace kova::platform
