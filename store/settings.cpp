#include "store/settings.h"

#include "store/atomic_file.h"
#include "store/field_codec.h"
#include "store/file_read.h"
#include "store/word_reader.h"

namespace {

template <size_t N>
void ReadField(WordReader& reader, char (&field)[N]) {
    std::string text = DecodeField(reader.ReadWord());
    SetField(field, text.data(), text.size());  // a longer word is cut to the field
}

}  // namespace

void ReadSettings(const char* path, int& popupNotify, short& pollMinutes, MailBoxList& mailBoxes) {
    std::string content;
    if (ReadWholeFile(path, &content)) {
        ParseSettings(std::move(content), popupNotify, pollMinutes, mailBoxes);
    }
}

void ParseSettings(std::string content, int& popupNotify, short& pollMinutes,
                   MailBoxList& mailBoxes) {
    WordReader reader(std::move(content));

    reader.ReadInteger(popupNotify);
    reader.ReadInteger16(pollMinutes);
    while (!reader.Failed() && !reader.AtEnd()) {
        MailBox box;
        ReadField(reader, box.host);
        reader.ReadInteger16(box.port);
        ReadField(reader, box.user);
        ReadField(reader, box.password);
        box.status = -1;
        // A record whose host was read before a failure still counts, with defaults for the
        // rest; the loop ends there.
        if (box.host[0] != '\0') {
            mailBoxes.Add(box);
        }
    }
}

std::string FormatSettings(int popupNotify, short pollMinutes, const MailBoxList& mailBoxes) {
    std::string text = std::to_string(popupNotify) + ' ' + std::to_string(pollMinutes) + "\r\n";
    for (unsigned i = 0; i < mailBoxes.Count(); ++i) {
        const MailBox& box = mailBoxes[i];
        // The port goes out as the signed value of its 16 bits: 40000 as -25536.
        text += EncodeField(box.host) + ' ' + std::to_string(static_cast<short>(box.port)) + ' ' +
                EncodeField(box.user) + ' ' + EncodeField(box.password) + "\r\n";
    }
    return text;
}

void WriteSettings(const char* path, int popupNotify, short pollMinutes,
                   const MailBoxList& mailBoxes) {
    ReplaceFileAtomically(path, FormatSettings(popupNotify, pollMinutes, mailBoxes));
}
