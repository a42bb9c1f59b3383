// The menu map: every entry of the main window's menu tree, every toolbar icon
// and every button of the side form, with the form it opens (by its name in
// the form registry) or the small action it runs, and the rights position that
// switches it off. The windows are built from these tables; the rights guard
// reads them to decide whether a form may be opened at all.
#pragma once

#include <QSet>
#include <QString>
#include <span>

namespace core {

struct Session;

enum class Aksi {
    Submenu,
    Pemisah,     // a separator line
    Form,        // opens `form`
    Kalkulator,  // the desktop calculator
    Regional,    // the desktop's regional settings
    Chat,        // the chat support page
    Remote,      // the remote-support page
    InfoVersi,   // the splash in about mode
    Keluar,      // closes the main window, which ends the program
};

struct EntriMenu {
    const char* kontrol;  // the action's objectName ("" for a separator)
    const char* caption;
    const char* induk;    // the submenu holding it; "" for the menu bar's one entry
    int hak;              // rights position that switches it off; 0 for none
    Aksi aksi;
    const char* form = "";
    const char* desk = "";      // desk type the desk guard requires ('Pinjaman', 'Tab/Dep'), or ""
    const char* tampil = "";    // button of the opened form made visible
};

// A toolbar icon or a side-form button: both open a form, without the desk
// guard. Each is another way to the form of a menu entry and has no right of
// its own: it is available exactly when that entry's form may be opened.
struct EntriTombol {
    const char* kontrol;  // ikon1.., Label6..
    const char* form;
    const char* caption;  // the side form's caption, the icon's tooltip
    int kolom = 0;        // side form: column 0..4 (JURNAL .. KAS & BANK)
    const char* tampil = "";
    const char* sembunyi = "";  // buttons of the opened form hidden, comma-separated
};

// A form that no menu entry offers, opened from another form: it may be opened
// when its own position `hak` holds (0: none of its own) and, when `dari`
// names the form that opens it, when that form may be opened too.
struct HakForm {
    const char* form;
    int hak;
    const char* dari = "";
};

inline constexpr const char* kMenuUtama = "&Menu ";

std::span<const EntriMenu> entri_menu();
std::span<const EntriTombol> ikon_toolbar();
std::span<const EntriTombol> tombol_samping();
// The side form's column headings.
std::span<const char* const> kolom_samping();
std::span<const HakForm> hak_form_dalam();

// The entry of a control name, or nullptr.
const EntriMenu* cari_entri(const QString& kontrol);

// Names of the menu entries, icons and side labels that the rights string of
// `s` switches off.
QSet<QString> kontrol_mati(const Session& s);
// Clears the report-group boxes and the instalment-number right of the login
// state by the rights string.
void terapkan_hak_sesi(Session& s);
// Whether the user of `s` may open the form `form`, the one check every way
// into it makes (menu, icon, side button, another form): a form of a menu
// entry when that entry is available (its own position and those of every
// submenu above it), a form of hak_form_dalam() by its row, a form of the
// map's list open to all (the pickers, the start-up reminder) always. A form
// the map does not name is refused. This map is the one place a form's rights
// are written.
bool boleh_buka(const Session& s, const QString& form);
// Whether the map names `form` at all (in a menu entry, a row of
// hak_form_dalam() or the list open to all).
bool form_dikenal(const QString& form);

}  // namespace core
