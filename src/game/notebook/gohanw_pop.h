#pragma once

#include "game/notebook/leaf.h"
#include "stage/text_field.h"

namespace mewcrest {

/// The food (gohan) page: what a cat has eaten, and what it said of each.
class gohanwPop : public Leaf {
public:
    explicit gohanwPop(stage::Point at);

    void show(int cat);
    /// Hides the page at once, comment and all.
    void put_away();

private:
    void gohan_update();
    void add_icon(int food);
    /// Opens the comment on a food, and closes it.
    void _gohan_btn(int food);
    void _gohan_syousai_back();

    stage::TextField& agetagohan_ = body().child<stage::TextField>("agetagohan");  ///< How many foods it was given.
    stage::Container& icons_ = body().child<stage::Container>("icons");

    stage::Container& comment_ = body().child<stage::Container>("gohannw_syousai");
    stage::TextField& gohan_name_ = comment_.child<stage::TextField>("gohan_name");
    stage::TextField& gohan_kanso_ = comment_.child<stage::TextField>("gohan_kanso");  ///< The cat's opinion.
    stage::Clip& esa_itiran_ = comment_.child<stage::Clip>("esa_itiran");              ///< The food's picture.
    stage::Clip& sukiorkirai_ = comment_.child<stage::Clip>("sukiorkirai");            ///< Liked or disliked.
    stage::Clip& speaker_ = comment_.child<stage::Clip>("speaker");
};

}  // namespace mewcrest
