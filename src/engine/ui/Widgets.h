#pragma once

// Everything that a screen needs of the widgets.
#include "engine/ui/Bar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Tween.h"
#include "engine/ui/View.h"
