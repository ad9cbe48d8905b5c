/*
 * Looks up and changes a cat's registered photo, and hands out photo serials.
 */
#include "system/cat_record.h"

namespace mewcrest {

int Photos::registered() const {
    int serial = 0;
    for (const PhotoSlot& photo : *this) {
        if (photo.touroku) serial = photo.no;
    }
    return serial;
}

void Photos::set_registered(int serial) {
    for (PhotoSlot& photo : *this) photo.touroku = photo.no == serial;
}

int CatRecord::next_photo_serial() const {
    // Starting from the last serial given keeps a removed photo's number from returning: with
    // syasinmai at 7 and 5 the highest in the slots, the next is 8.
    int last = syasinmai;
    for (const PhotoSlot& photo : syasin) last = std::max(last, photo.no);
    return last + 1;
}

bool CatRecord::add_photo() {
    const int serial = next_photo_serial();
    if (!syasin.add({.no = serial})) return false;
    // Advances after a successful add, so full slots use up no serial.
    syasinmai = serial;
    return true;
}

}  // namespace mewcrest
