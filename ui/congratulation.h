#pragma once

// The congratulation that scrolls up the victory panel, 14 lines.
inline constexpr const char* Congratulation =
    "Поздравляю! Вы прекрасно поработали\r\n"
    "\r\n"
    "и за это я провозглашаю Вас\r\n"
    "\r\n"
    "СУПЕРТЮКОВИКОМ!\r\n"
    "\r\n"
    "А в качестве приза Вы получаете\r\n"
    "\r\n"
    "заветное слово:\r\n"
    "\r\n"
    "Cargo-hold (грузовой трюм :-))\r\n"
    "\r\n"
    "P.S.\r\n"
    "Большое Вам спасибо за ваши мучения...";
