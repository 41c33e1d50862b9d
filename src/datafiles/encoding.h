#pragma once
// Code page 936 lives only at the file boundary: inside the program every
// text is UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace wv {

// UTF-8 -> code page 936 bytes; nullopt when a character has no code there.
std::optional<std::string> ToCp936(std::string_view utf8);
// code page 936 bytes -> UTF-8; nullopt when the bytes are not valid there.
std::optional<std::string> FromCp936(std::string_view bytes);
// Appends the UTF-8 of code page 936 bytes to out; false (out as it was)
// when the bytes are not valid there.  The same text as FromCp936, from a
// table of the converter's answers where it can.
bool AppendFromCp936(std::string_view bytes, std::string& out);
// Writes the UTF-8 of code page 936 bytes at out, which has room for one
// and a half times their size, and returns the end of what it wrote;
// nullptr for bytes that only AppendFromCp936 can settle.
char* WriteFromCp936(std::string_view bytes, char* out);
// True when text in code page 936 holds an ASCII character only as that
// byte itself, never as part of a two-byte character: then an ASCII text
// can be looked for among the raw bytes of a file.
bool OnlyAsciiFromAscii();
// True when every byte is below 0x80 (the same text in both encodings).
bool IsAscii(std::string_view text);
// True when the text can be stored in a data file as it is.
bool StorableInCp936(std::string_view utf8);
// The characters of the text that code page 936 cannot hold, each once, in
// the order they first stand (UTF-8); empty when it can hold them all.
std::string UnstorableInCp936(std::string_view utf8);

}  // namespace wv
