"""Phrases added after the event names (make_comps.py): The Main Screen's work modes, the access-PIN check and the template name.
{number: (English, Lithuanian, Russian)}; numbers follow the last phrase without gaps."""

PHRASES = {
    365: ("Magellan: the module works with a Magellan alarm panel and reports the panel's own events to the "
          "monitoring receivers over GPRS.\\The module is in this work mode and keeps it when the settings are "
          "sent. Choosing another work mode resets the functions of the inputs and outputs.",
          "Magellan: modulis veikia su Magellan apsaugos centrale ir per GPRS praneša stebėjimo imtuvams pačios "
          "centralės įvykius.\\Modulis veikia šiuo darbo režimu ir jį išlaiko, kai nustatymai siunčiami. "
          "Pasirinkus kitą darbo režimą, įėjimų ir išėjimų funkcijos nustatomos iš naujo.",
          "Magellan: модуль работает с охранной панелью Magellan и передаёт события самой панели на пульты "
          "мониторинга по GPRS.\\Модуль находится в этом режиме работы и сохраняет его при отправке настроек. "
          "При выборе другого режима работы функции входов и выходов сбрасываются."),
}
