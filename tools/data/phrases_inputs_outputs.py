"""Phrases added after the event names (make_comps.py): The inputs, outputs and output-control pages.
{number: (English, Lithuanian, Russian)}; numbers follow the last phrase without gaps."""

PHRASES = {
    # "Send data to Module": an input that sends Contact ID without an event; the input's name follows.
    367: ("An input set to \"Send CID\" has no Contact ID event to send. Choose its event:",
          "Įėjimui su funkcija „Siųsti CID“ nepasirinktas siunčiamas Contact ID įvykis. Pasirinkite jo įvykį:",
          "Для входа с функцией «Отправить CID» не выбрано событие Contact ID. Выберите его событие:"),
}
