/*
 * Turns the XML body of a WebDAV multistatus answer into a Multistatus, refusing input that is
 * oversized, too deeply nested or not well formed. ReadMultistatus checks the size and runs a
 * Reader, which pulls tokens and keeps the stack of open elements. Values gather at three levels:
 * text into the current propstat, a successful propstat into the current response, and a response
 * with an href into the result. The caller's output is filled only when the whole document has
 * been read.
 */
#include "sync/multistatus.h"

#include "resources/strings.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

const QString kDav = QStringLiteral("DAV:");
const QString kCalDav = QStringLiteral("urn:ietf:params:xml:ns:caldav");
const QString kCardDav = QStringLiteral("urn:ietf:params:xml:ns:carddav");

// Elements are compared by namespace URI, so the prefixes a server picks do not matter.
struct Name {
    QString ns, local;
    bool Is(const QString& n, const char* l) const { return ns == n && local == QLatin1String(l); }
};

bool IsSuccess(int status) {
    return status >= 200 && status < 300;
}

// One pass over the tokens with the stack of open elements: each value is taken when its element ends,
// by what encloses it.
class Reader {
public:
    explicit Reader(const QByteArray& body) : xml_(body) {}

    // Good for one call per Reader, since the members are not reset. `out` stays untouched on
    // failure.
    bool Read(Multistatus& out, QString& error) {
        while (!xml_.atEnd()) {
            switch (xml_.readNext()) {
            case QXmlStreamReader::DTD:
                // No server sends one; refusing it keeps entity definitions out altogether.
                return Fail(error, LoadString(StringId::DavDocumentType));
            case QXmlStreamReader::StartElement:
                if (!Start(error))
                    return false;
                break;
            case QXmlStreamReader::Characters:
                // One value can arrive as several Characters tokens, so the limit is tested on the
                // sum, before appending. Each start or end tag empties the text, which makes this
                // a limit per value, not per document.
                if (text_.size() + xml_.text().size() > kMaxValueChars)
                    return Fail(error, LoadString(StringId::DavValueTooLong));
                text_ += xml_.text();
                break;
            case QXmlStreamReader::EndElement:
                End();
                break;
            default:
                break;
            }
        }
        // atEnd() is also true after a parse error, so leaving the loop does not yet mean that the
        // document was complete.
        if (xml_.hasError()) {
            return Fail(error, xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError
                                   ? LoadString(StringId::DavCutShort)
                                   : LoadString(StringId::DavNotWellFormed).arg(xml_.errorString()));
        }
        if (!sawRoot_)
            return Fail(error, LoadString(StringId::DavNotMultistatus));
        out.responses = std::move(responses_);
        out.syncToken = syncToken_;
        return true;
    }

private:
    bool Fail(QString& error, const QString& why) {
        error = why;
        return false;
    }

    // The open element `up` levels above the innermost one.
    const Name* Parent(int up) const {
        // With three elements open, `up` 0 gives index 2 and `up` 3 gives -1, hence null. The
        // pointer holds only until the stack changes.
        const qsizetype at = stack_.size() - 1 - up;
        return at >= 0 ? &stack_[at] : nullptr;
    }
    bool ParentIs(const QString& ns, const char* local, int up = 0) const {
        const Name* p = Parent(up);
        return p && p->Is(ns, local);
    }
    // Whether the open element `up` levels above the innermost is a propstat's prop.
    bool InProp(int up = 0) const { return ParentIs(kDav, "prop", up) && ParentIs(kDav, "propstat", up + 1); }

    // Runs before the new element is pushed, just as End looks around after popping its own. In
    // both, ParentIs and InProp therefore see the enclosing elements, with level 0 the direct
    // parent.
    bool Start(QString& error) {
        if (stack_.size() >= kMaxXmlDepth)
            return Fail(error, LoadString(StringId::DavNestsTooDeep));
        Name name{xml_.namespaceUri().toString(), xml_.name().toString()};
        if (stack_.isEmpty()) {
            if (!name.Is(kDav, "multistatus"))
                return Fail(error, LoadString(StringId::DavNotMultistatus));
            sawRoot_ = true;
        }
        // Text before a child element is dropped, so a parent is left only with what follows its
        // last child.
        text_.clear();
        // Size 1 means that only the root is open, so a response nested deeper does not reset the
        // current one.
        if (name.Is(kDav, "response") && stack_.size() == 1) {
            if (responses_.size() >= kMaxResponses)
                return Fail(error, LoadString(StringId::DavTooManyResources));
            response_ = DavResponse{};
        } else if (name.Is(kDav, "propstat")) {
            propstat_ = DavProperties{};
            // A propstat without a status line counts as found. The status may also come after the
            // properties, which is why they wait in propstat_ until the block closes.
            propstatStatus_ = 200;
        } else if (name.Is(kCalDav, "comp") && InProp(1) &&
                   ParentIs(kCalDav, "supported-calendar-component-set")) {
            // The value sits in an attribute, so it is taken at the start tag. Names are
            // upper-cased, and those after the sixteenth are ignored.
            const QString comp = xml_.attributes().value(QStringLiteral("name")).toString().toUpper();
            if (!comp.isEmpty() && propstat_.components.size() < 16)
                propstat_.components.append(comp);
        }
        stack_.append(std::move(name));
        return true;
    }

    // Takes the value of the element that closes; what encloses it is then the innermost open element.
    void End() {
        const Name name = stack_.takeLast();
        if (name.Is(kDav, "href")) {
            const QString href = text_.trimmed();
            // An href means different things by its parent. Size 2 leaves just the root and the
            // response open, which makes it the resource's own address. For the home sets, the
            // first non-empty href in a block wins.
            if (ParentIs(kDav, "response") && stack_.size() == 2)
                response_.href = href;
            else if (ParentIs(kDav, "current-user-principal") && InProp(1))
                propstat_.principal = href;
            else if (ParentIs(kCalDav, "calendar-home-set") && InProp(1) && propstat_.calendarHome.isEmpty())
                propstat_.calendarHome = href;
            else if (ParentIs(kCardDav, "addressbook-home-set") && InProp(1) &&
                     propstat_.addressBookHome.isEmpty())
                propstat_.addressBookHome = href;
        } else if (name.Is(kDav, "status")) {
            // A status directly in the response concerns the whole resource; one in a propstat
            // decides only whether that block's properties are kept.
            if (ParentIs(kDav, "response") && stack_.size() == 2)
                response_.status = StatusOfLine(text_);
            else if (ParentIs(kDav, "propstat"))
                propstatStatus_ = StatusOfLine(text_);
        } else if (name.Is(kDav, "getetag") && InProp()) {
            // Only surrounding white space goes: the quotes are part of the ETag and stay.
            propstat_.etag = text_.trimmed().toUtf8();
        } else if (name.Is(kDav, "displayname") && InProp()) {
            propstat_.displayName = text_.trimmed();
        } else if (ParentIs(kDav, "resourcetype") && InProp(1)) {
            // Here the child elements' names are the value, and a resource can have several: a
            // calendar usually lists both collection and calendar, so the flags add up.
            propstat_.isCollection |= name.Is(kDav, "collection");
            propstat_.isCalendar |= name.Is(kCalDav, "calendar");
            propstat_.isAddressBook |= name.Is(kCardDav, "addressbook");
        } else if (name.Is(kDav, "sync-token")) {
            // Directly under the root the token belongs to the whole answer; inside a prop it
            // belongs to one resource.
            if (stack_.size() == 1)
                syncToken_ = text_.trimmed();
            else if (InProp())
                propstat_.syncToken = text_.trimmed();
        } else if ((name.Is(kCalDav, "calendar-data") || name.Is(kCardDav, "address-data")) && InProp()) {
            // Not trimmed, unlike the other values, because this is the resource's body.
            propstat_.data = text_.toUtf8();
        } else if (name.Is(kDav, "propstat")) {
            // Properties listed under a 404, say, are those the resource lacks, and their empty
            // elements must not count as values.
            if (IsSuccess(propstatStatus_))
                Merge(response_.properties, propstat_);
        } else if (name.Is(kDav, "response") && stack_.size() == 1) {
            // Without an href, the entry could not be tied to a resource, so it is dropped.
            if (!response_.href.isEmpty())
                responses_.push_back(std::move(response_));
        }
        text_.clear();
    }

    // A server may split one resource's found properties over several propstat blocks.
    static void Merge(DavProperties& into, const DavProperties& from) {
        // The first non-empty value wins: if two blocks give different ETags, the earlier one
        // stays. Lists are taken whole, not joined, while the flags above all add up across
        // blocks.
        const auto take = [](auto& a, const auto& b) {
            if (a.isEmpty())
                a = b;
        };
        take(into.etag, from.etag);
        take(into.displayName, from.displayName);
        into.isCollection |= from.isCollection;
        into.isCalendar |= from.isCalendar;
        into.isAddressBook |= from.isAddressBook;
        take(into.principal, from.principal);
        take(into.calendarHome, from.calendarHome);
        take(into.addressBookHome, from.addressBookHome);
        take(into.components, from.components);
        take(into.syncToken, from.syncToken);
        take(into.data, from.data);
    }

    QXmlStreamReader xml_;
    QList<Name> stack_;
    QString text_;
    bool sawRoot_ = false;
    std::vector<DavResponse> responses_;
    // The response and propstat being built; each is reset at its start tag and handed on at its
    // end tag.
    DavResponse response_;
    DavProperties propstat_;
    int propstatStatus_ = 200;
    QString syncToken_;
};

} // namespace

int StatusOfLine(const QString& line) {
    // "HTTP/1.1 404 Not Found" gives 404 and "HTTP/2 200" gives 200. The word boundary rejects a
    // longer number such as 2000. A line that does not match gives 0, which is no success, so its
    // propstat is discarded.
    static const QRegularExpression pattern(QStringLiteral("^\\s*HTTP/\\d(?:\\.\\d)?\\s+(\\d{3})\\b"));
    const QRegularExpressionMatch match = pattern.match(line);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

bool ReadMultistatus(const QByteArray& body, Multistatus& out, QString& error) {
    out = Multistatus{};
    // Checked before parsing starts; `out` has been emptied by then, so a failure never leaves an
    // earlier answer in it.
    if (body.size() > kMaxMultistatusBytes) {
        error = LoadString(StringId::DavTooLarge);
        return false;
    }
    Multistatus read;
    if (!Reader(body).Read(read, error))
        return false;
    out = std::move(read);
    return true;
}
