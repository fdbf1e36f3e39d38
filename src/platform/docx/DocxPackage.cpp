#include "platform/docx/DocxPackage.h"

#include "platform/Errors.h"
#include "platform/SafeSave.h"
#include "platform/docx/DeflatedZipSource.h"
#include "platform/docx/DocumentXml.h"
#include "platform/docx/StylePart.h"
#include "platform/docx/ParallelDeflate.h"
#include "platform/docx/messages.h"

#include <QFile>

#include <pugixml.hpp>
#include <zip.h>

#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr char ContentTypesPart[] = "[Content_Types].xml";
constexpr char RelationshipsPart[] = "word/_rels/document.xml.rels";
constexpr char DocumentPart[] = "word/document.xml";
constexpr char ImageRelationship[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
// The parts the package library packs besides the main part (DeflateStream) are packed with its
// fastest deflate level: they are small, and repetitive XML packs as well that way.
constexpr zip_uint32_t FastDeflateLevel = 1;

struct ZipDeleter {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

std::string savedXml(const pugi::xml_document& document)
{
    StringWriter writer;
    document.save(writer, "", pugi::format_raw);
    return std::move(writer.text);
}

// A package opened from bytes in memory; parts are replaced or added and the result read back.
class PackageEditor {
public:
    PackageEditor(const QByteArray& bytes, const QString& templatePath);
    ~PackageEditor();

    std::string readPart(const char* name) const;
    void putPart(const std::string& name, std::string content, bool compress = true);
    // Adds or replaces a part packed already.
    void putDeflatedPart(const std::string& name, DeflatedData content);
    // Closes the package and writes it as the file at the path, piece by piece as it is read
    // back, as SafeSaveFile does. Throws FileError.
    void finishAs(const QString& path);

private:
    zip_int64_t addPart(const std::string& name, zip_source_t* part);
    [[noreturn]] void failTemplate() const { throw FileError(DocxMessages::templateUnreadable(templatePath_)); }

    QString templatePath_;
    zip_source_t* source_ = nullptr;
    std::unique_ptr<zip_t, ZipDeleter> archive_;
    std::list<std::string> contents_;      // the new parts' bytes, kept until the archive is closed
    std::list<DeflatedData> deflated_;     // as well as the large parts' packed bytes
    std::list<DeflatedZipSource> sources_;  // and what reads them
};

PackageEditor::PackageEditor(const QByteArray& bytes, const QString& templatePath) : templatePath_(templatePath)
{
    zip_error_t error;
    zip_error_init(&error);
    source_ = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source_)
        failTemplate();
    archive_.reset(zip_open_from_source(source_, 0, &error));
    zip_error_fini(&error);
    if (!archive_) {
        // The source is still ours alone: a failed open takes no share in it.
        zip_source_free(source_);
        failTemplate();
    }
    // The archive frees the source when it is closed or discarded; the editor's own share keeps
    // it readable after closing, when the finished package is read back from it.
    zip_source_keep(source_);
}

PackageEditor::~PackageEditor()
{
    archive_.reset();
    zip_source_free(source_);
}

std::string PackageEditor::readPart(const char* name) const
{
    zip_stat_t stat;
    if (zip_stat(archive_.get(), name, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        failTemplate();
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(archive_.get(), name, 0), zip_fclose);
    std::string content(stat.size, '\0');
    if (!file || zip_fread(file.get(), content.data(), stat.size) != zip_int64_t(stat.size))
        failTemplate();
    return content;
}

// A part the template already holds is deleted and added anew: a replaced entry keeps the
// template's compression settings, and with them the slowest deflate level.
zip_int64_t PackageEditor::addPart(const std::string& name, zip_source_t* part)
{
    const zip_int64_t existing = zip_name_locate(archive_.get(), name.c_str(), ZIP_FL_ENC_UTF_8);
    if (existing >= 0 && zip_delete(archive_.get(), zip_uint64_t(existing)) != 0) {
        zip_source_free(part);
        failTemplate();
    }
    const zip_int64_t index = part ? zip_file_add(archive_.get(), name.c_str(), part, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        zip_source_free(part);
        failTemplate();
    }
    return index;
}

void PackageEditor::putPart(const std::string& name, std::string content, bool compress)
{
    const std::string& kept = contents_.emplace_back(std::move(content));
    const zip_int64_t index = addPart(name, zip_source_buffer(archive_.get(), kept.data(), kept.size(), 0));
    zip_set_file_compression(archive_.get(), zip_uint64_t(index), compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                             compress ? FastDeflateLevel : 0);
}

void PackageEditor::putDeflatedPart(const std::string& name, DeflatedData content)
{
    DeflatedZipSource& source = sources_.emplace_back();
    source.data = &deflated_.emplace_back(std::move(content));
    addPart(name, MakeDeflatedZipSource(archive_.get(), source));
}

void PackageEditor::finishAs(const QString& path)
{
    if (zip_close(archive_.get()) != 0)
        failTemplate();
    archive_.release();
    if (zip_source_open(source_) != 0)
        failTemplate();
    const std::unique_ptr<zip_source_t, int (*)(zip_source_t*)> closing(source_, zip_source_close);
    SafeSaveFile file(path);
    if (!file.open())
        throw FileError(WriteFailedMessage(path, file.failure()));
    std::vector<char> buffer(std::size_t(1) << 16);
    for (;;) {
        const zip_int64_t read = zip_source_read(source_, buffer.data(), buffer.size());
        if (read < 0)
            failTemplate();
        if (read == 0)
            break;
        if (!file.write(buffer.data(), read))
            throw FileError(WriteFailedMessage(path, file.failure()));
    }
    if (!file.commit())
        throw FileError(WriteFailedMessage(path, file.failure()));
}

pugi::xml_document parsedXml(const std::string& text, const QString& templatePath)
{
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration))
        throw FileError(DocxMessages::templateUnreadable(templatePath));
    return document;
}

// The template's parts that name the package's other parts and hold its styles, read to be
// written back with what the document adds.
struct TemplateParts {
    pugi::xml_document contentTypes;
    pugi::xml_document relationships;
    pugi::xml_document styles;
    std::string stylesName;

    TemplateParts(const PackageEditor& editor, const QString& templatePath);
    void addPictures(const std::vector<MediaFile>& media);
};

TemplateParts::TemplateParts(const PackageEditor& editor, const QString& templatePath)
    : contentTypes(parsedXml(editor.readPart(ContentTypesPart), templatePath)),
      relationships(parsedXml(editor.readPart(RelationshipsPart), templatePath)),
      stylesName(StylePartName(relationships))
{
    editor.readPart(DocumentPart);
    if (stylesName.empty())
        stylesName = AddStylePart(relationships, contentTypes, styles);
    else
        styles = parsedXml(editor.readPart(stylesName.c_str()), templatePath);
}

void TemplateParts::addPictures(const std::vector<MediaFile>& media)
{
    pugi::xml_node types = contentTypes.document_element();
    if (!types.find_child_by_attribute("Default", "Extension", "png")) {
        pugi::xml_node png = types.prepend_child("Default");
        png.append_attribute("Extension") = "png";
        png.append_attribute("ContentType") = "image/png";
    }
    pugi::xml_node list = relationships.document_element();
    for (const MediaFile& file : media) {
        pugi::xml_node relationship = list.append_child("Relationship");
        relationship.append_attribute("Id") = file.relationshipId.toUtf8().constData();
        relationship.append_attribute("Type") = ImageRelationship;
        relationship.append_attribute("Target") = file.target.toUtf8().constData();
    }
}

QByteArray readTemplate(const QString& templatePath)
{
    QFile file(templatePath);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(DocxMessages::templateUnreadable(templatePath));
    return file.readAll();
}

// The main part's text is written and packed in pieces of about this size (DocumentXml.h).
constexpr std::size_t MainPartPieceSize = std::size_t(1) << 20;

void writePackage(const QString& templatePath, const QString& path, const docx::Body& body,
                  const SectionsWritten& written)
{
    const QByteArray templateBytes = readTemplate(templatePath);
    PackageEditor editor(templateBytes, templatePath);
    {
        TemplateParts parts(editor, templatePath);
        // The main part is packed on other threads piece by piece while the rest is written.
        DeflateStream mainPart;
        DocumentXml document = BuildDocumentXml(
            body, ReadTemplateStyles(parts.styles), [&mainPart](std::string piece) { mainPart.add(std::move(piece)); },
            MainPartPieceSize, written);
        parts.addPictures(document.media);
        if (!AddStyles(parts.styles, document.styles))
            throw std::logic_error("document styles that are not well-formed XML");
        editor.putPart(ContentTypesPart, savedXml(parts.contentTypes));
        editor.putPart(RelationshipsPart, savedXml(parts.relationships));
        editor.putPart(parts.stylesName, savedXml(parts.styles));
        editor.putDeflatedPart(DocumentPart, mainPart.finish());
        for (MediaFile& file : document.media)
            editor.putPart("word/" + file.target.toStdString(), file.bytes.toStdString(), false);
    }
    editor.finishAs(path);
}

}  // namespace

void WriteDocxPackage(const QString& templatePath, const QString& path, const docx::Body& body)
{
    writePackage(templatePath, path, body, {});
}

// The sections are let go on this thread, which otherwise waits for the workers writing the
// sections after them.
void WriteDocxPackage(const QString& templatePath, const QString& path, docx::Body&& body)
{
    docx::Body owned = std::move(body);
    writePackage(templatePath, path, owned, [&owned](std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i)
            owned.sections[i].reset();
    });
}

bool IsUsableDocxTemplate(const QString& templatePath)
{
    try {
        const QByteArray templateBytes = readTemplate(templatePath);
        PackageEditor editor(templateBytes, templatePath);
        const TemplateParts parts(editor, templatePath);
        return true;
    } catch (const FileError&) {
        return false;
    }
}
