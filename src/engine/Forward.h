// The engine's classes by name, for headers that only point at them.
#pragma once

namespace engine {

class BitmapLabel;
class Button;
class CharMapLabel;
class ClipNode;
class ColorLayer;
class Layer;
class ListView;
class Menu;
class MenuItem;
class NineSlice;
class Node;
class Particles;
class ProgressBar;
class Renderer;
class Scene;
class Shape;
class Slider;
class Sprite;
class SpriteFrame;
class TextField;
class Texture;
struct KeyListener;
struct MultiTouchListener;
struct TiltListener;
struct Touch;
struct TouchListener;

} // namespace engine
